// libxml2's process-wide switch for the functions that it tells of each new node.
#pragma once

namespace Platform::Xml {

/// libxml2 tells a thread's own function of each node that it makes only while one switch for the whole process is on,
/// and registering such a function turns that on for good. While a NodeFunctionSwitch lives on any thread, the switch
/// is on; once the last has ended it is off again, unless the host turned it on, before or meanwhile. While it is on,
/// every other thread looks up its own function for each node that it makes, some 10 ns.
class NodeFunctionSwitch {
public:
    NodeFunctionSwitch();
    NodeFunctionSwitch(const NodeFunctionSwitch&) = delete;
    NodeFunctionSwitch& operator=(const NodeFunctionSwitch&) = delete;
    ~NodeFunctionSwitch();
};

}  // namespace Platform::Xml
