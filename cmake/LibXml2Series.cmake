# The attribute limit fills in the parser's own tables of attributes and namespaces, which are laid out as libxml2 2.9
# lays them out, and which later series change. A library built so leaves them alone when it finds a later series at run
# time. Run alone with -DLIBXML2_VERSION_STRING=..., this judges that version.
if(LIBXML2_VERSION_STRING VERSION_LESS 2.9.14 OR LIBXML2_VERSION_STRING VERSION_GREATER_EQUAL 2.10)
    message(FATAL_ERROR "libxml2 ${LIBXML2_VERSION_STRING} is not supported: the engine fills in the parser's own tables "
                        "of attributes and namespaces, as libxml2 2.9 lays them out. Build with 2.9.14 or a later 2.9.")
endif()
