/*
 * Turns the text of an outline file into its view box and a list of path data strings keyed by id.
 * The checks run in order: size, XML form, root element, view box, then a walk over the elements.
 * The first that fails sets the error and ends the reading, so a caller gets a whole result or
 * none. Path data is copied out as text; the number parser is used here for the view box alone.
 */
#include "Utils/Outlines/SvgOutlineDocument.h"

#include <cstring>
#include <pugixml.hpp>
#include <vector>

#include "Utils/Outlines/SvgPathData.h"

namespace quorvel {
namespace {

// The element's name without a namespace prefix ("svg:path" -> "path").
std::string_view localName(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::optional<Rect> readViewBox(const pugi::xml_node& root) {
    const pugi::xml_attribute attribute = root.attribute("viewBox");
    if (!attribute) {
        return std::nullopt;
    }
    const auto numbers = parseSvgNumberList(attribute.value());
    // Width and height must be above zero, while the origin may be negative: "-5 0 24 24" passes,
    // "0 0 0 24" does not. The count is tested first because the indexing relies on it.
    if (!numbers || numbers->size() != 4 || (*numbers)[2] <= 0 || (*numbers)[3] <= 0) {
        return std::nullopt;
    }
    return Rect{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

}  // namespace

std::optional<SvgOutlineDocument> readSvgOutlineDocument(std::string_view text,
                                                         std::string& error) {
    if (text.size() > kMaxSvgOutlineFileSize) {
        error = "the file is too large";
        return std::nullopt;
    }
    // The default options expand no entities beyond XML's own five and load no external
    // resource.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                std::to_string(parsed.offset);
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (localName(root) != "svg") {
        error = "the document is no SVG document";
        return std::nullopt;
    }
    const auto viewBox = readViewBox(root);
    if (!viewBox) {
        error = "the SVG document has no usable viewBox";
        return std::nullopt;
    }

    SvgOutlineDocument result;
    result.viewBox = *viewBox;
    // Walked without recursion, so that deep nesting cannot exhaust the stack.
    std::vector<pugi::xml_node> pending{root};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        // The attribute's presence is enough, even with an empty value or on an element that holds
        // no path.
        if (node.attribute("transform")) {
            error = std::string("the element <") + node.name() + "> has a transform";
            return std::nullopt;
        }
        if (localName(node) == "path") {
            const pugi::xml_attribute id = node.attribute("id");
            // An empty id counts as none. A path without "d" is still listed, with empty data.
            if (id && std::strlen(id.value()) > 0) {
                result.paths.push_back({id.value(), node.attribute("d").value()});
            }
        }
        // Children pushed last to first, so that they are visited in document order.
        std::vector<pugi::xml_node> children;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) {
                children.push_back(child);
            }
        }
        // With children A and B the stack ends in B, A. A is popped next and its own children land
        // above B, so everything inside A comes before B.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return result;
}

}  // namespace quorvel
