/*
 * Builds the records document as one UTF-8 string and writes the same bytes to a file, so parsing
 * and loading see equal input; NameLength gives the expected sum of its element names.
 */
#include "Records.h"

#include <fstream>
#include <string_view>

Records::Records(std::size_t count, std::string path) : count(count), path(std::move(path)) {
    text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<records>\n";
    for (std::size_t i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        text += "  <record id=\"" + number + "\" kind=\"" + (i % RareEvery == 0 ? "rare" : "common") + "\">\n";
        text += "    <name lang=\"de\">Größenänderung " + number + "</name>\n";
        text += "    <price currency=\"EUR\">" + std::to_string(i % 997) + ".50</price>\n";
        text += "    <note>Plain words &amp; a few 日本語 ones</note>\n";
        text += "  </record>\n";
    }
    text += "</records>\n";
    // The member is named through this, because the parameter was moved from. The temporary stream
    // closes at the end of the statement, which completes the file.
    std::ofstream(this->path, std::ios::binary) << text;
}

std::size_t Records::NameLength() const {
    // Literals side by side join into one of 19 characters, so two records give 7 + 2 × 19 = 45.
    // An element added in the constructor must be added here too.
    return std::string_view("records").size() + count * std::string_view(
                                                            "record"
                                                            "name"
                                                            "price"
                                                            "note")
                                                            .size();
}
