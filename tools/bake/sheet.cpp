/*
 * Turns each picture of an SVG sheet into pixels with librsvg. A picture is first isolated: copied
 * into a document of its own with the style rules and whatever it refers to, from the sheet or the
 * common file. Its bounds then come from its data-box or from measuring, and the document is
 * painted at the chosen scale. Measured pictures are finally trimmed to the pixels that show.
 * Bounds stay in the sheet's px throughout, relative to the picture's origin, while columns and
 * rows count pixels.
 */
#include "bake/sheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "bake/canvas.h"
#include "bake/files.h"

namespace {

constexpr double kDefaultScale = 1.5;  // Pixels for each px of the sheet.
constexpr int kLargestSide = 4090;     // Pixels; every graphics chip that we run on takes 4096.
constexpr double kInkMargin = 2;       // px; the measured bounds leave out smoothed edges.
constexpr double kFilterMargin = 64;   // px; they also leave out how far a blur spreads.
// Pictures are renamed so that one called "glow" can still use the gradient of that name.
constexpr std::string_view kPicturePrefix = "picture--";

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void Load(pugi::xml_document& document, const fs::path& file) {
    const std::string text = ReadFile(file);
    const auto result = document.load_buffer(text.data(), text.size());
    if (result) return;
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min<size_t>(result.offset, text.size()), '\n');
    throw std::runtime_error(fmt::format("line {} of {}: {}", line, file.filename().string(), result.description()));
}

bool Named(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

// Only groups right under the root count; a nested group with an id is part of its picture.
bool IsPicture(pugi::xml_node node) {
    return Named(node, "g") && node.attribute("id") && node.parent() == node.root().child("svg");
}

void Set(pugi::xml_node node, const char* name, const std::string& value) {
    // Appending alone would leave two attributes of the same name.
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

std::vector<double> Numbers(std::string text) {
    // Commas and spaces both separate. Reading stops at the first thing that isn't a number, so
    // callers check how many they got.
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers;
    for (double number = 0; in >> number;) numbers.push_back(number);
    return numbers;
}

/// A picture's leading translation only lays the sheet out for its author's eyes.
pugi::xml_node AppendCopy(pugi::xml_node parent, pugi::xml_node original) {
    pugi::xml_node copy = parent.append_copy(original);
    // Gradients, filters and other targets keep their ids and transforms.
    if (!IsPicture(original)) return copy;
    Set(copy, "id", std::string(kPicturePrefix) + original.attribute("id").value());
    const std::string transform = copy.attribute("transform").value();
    // Cuts up to the first closing bracket: "translate(40 20) scale(2)" leaves " scale(2)". The
    // point that the translation moved is now the origin, and so the pivot.
    if (transform.starts_with("translate")) Set(copy, "transform", transform.substr(transform.find(')') + 1));
    // Without an opening bracket no transform is left, so the empty attribute goes too.
    if (std::string transformLeft = copy.attribute("transform").value(); transformLeft.find('(') == std::string::npos) {
        copy.remove_attribute("transform");
    }
    return copy;
}

void Check(GError* error) {
    if (!error) return;
    // Copied first, since freeing the error frees its text.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Svg Parse(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    const std::string text = out.str();
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    Check(error);
    return svg;
}

/// Sets the raster's bounds to whole pixels that surely hold all that the document draws.
void Measure(const pugi::xml_document& document, double scale, Raster& raster) {
    const RsvgRectangle viewport{0, 0, kLargestSide, kLargestSide};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Parse(document).get(), nullptr, &viewport, &ink, nullptr, &error);
    Check(error);
    // The document holds only what was copied into it, but a filter that a style rule merely names
    // is copied too and so widens the margin.
    const bool filtered = !document.find_node([](pugi::xml_node node) { return Named(node, "filter"); }).empty();
    const double margin = filtered ? kFilterMargin : kInkMargin;
    // Moved out to the pixel grid: at scale 1.5, ink from 10.5 less a margin of 2 gives 12.75
    // pixels, floored to 12, which is 8 px. The painted pixels then line up with whole columns.
    raster.left = std::floor((ink.x - margin) * scale) / scale;
    raster.top = std::floor((ink.y - margin) * scale) / scale;
    raster.width = std::ceil((ink.width + 2 * margin) * scale) / scale;
    raster.height = std::ceil((ink.height + 2 * margin) * scale) / scale;
}

void Paint(pugi::xml_document& document, Raster& raster) {
    pugi::xml_node root = document.child("svg");
    // Maps the raster's bounds onto the whole pixel area.
    Set(root, "viewBox", fmt::format("{} {} {} {}", raster.left, raster.top, raster.width, raster.height));
    // Rounded sides may change the proportions a little: a box 10.3 wide at scale 1.5 gets 15
    // columns, not 15.45. This stretches it to fill them instead of leaving an edge.
    Set(root, "preserveAspectRatio", "none");
    // New pixels are zero, which is transparent, so nothing needs clearing.
    raster.pixels.resize(static_cast<size_t>(raster.columns) * raster.rows);
    const Canvas canvas(raster.pixels, raster.columns, raster.rows);
    const RsvgRectangle viewport{0, 0, static_cast<double>(raster.columns), static_cast<double>(raster.rows)};
    GError* error = nullptr;
    rsvg_handle_render_document(Parse(document).get(), canvas.Context(), &viewport, &error);
    Check(error);
}

// Cuts off the empty edges that the margins of Measure leave, and moves the bounds along so that
// the pivot stays put.
void Trim(Raster& raster, double scale) {
    // Right and bottom are one past the last pixel that shows. The start values are inside out, so
    // the first such pixel sets all four.
    int left = raster.columns, top = raster.rows, right = 0, bottom = 0;
    for (int y = 0; y < raster.rows; ++y) {
        for (int x = 0; x < raster.columns; ++x) {
            // Colours are premultiplied, so a fully transparent pixel is 0 as a whole.
            if (raster.pixels[y * raster.columns + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) throw std::runtime_error("it shows nothing (give it a data-box if that is meant)");

    std::vector<uint32_t> kept;
    for (int y = top; y < bottom; ++y) {
        const auto row = raster.pixels.begin() + y * raster.columns;
        kept.insert(kept.end(), row + left, row + right);
    }
    raster.pixels = std::move(kept);
    raster.columns = right - left;
    raster.rows = bottom - top;
    // Back from pixels to px: six columns cut at scale 1.5 move the left edge by 4.
    raster.left += left / scale;
    raster.top += top / scale;
    raster.width = raster.columns / scale;
    raster.height = raster.rows / scale;
}

std::array<double, 4> ReadBorder(pugi::xml_node picture) {
    // No attribute means no border. "12 4" gives 12 at the left and right and 4 at the top and
    // bottom. An empty value or three numbers are refused.
    const std::vector<double> n = Numbers(picture.attribute("data-border").as_string("0"));
    if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
    if (n.size() == 2) return {n[0], n[1], n[0], n[1]};
    if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
    throw std::runtime_error("data-border takes \"all\", \"sides ends\" or \"left top right bottom\"");
}

}  // namespace

Sheet::Sheet(const fs::path& file, const fs::path& common) {
    Load(sheet_, file);
    Load(common_, common);
}

std::vector<Raster> Sheet::Rasterise() const {
    std::vector<Raster> rasters;
    for (const pugi::xml_node node : sheet_.child("svg").children()) {
        if (!IsPicture(node)) continue;
        try {
            rasters.push_back(Rasterise(node));
        } catch (const std::exception& error) {
            // Adds the picture's name to the message. The first bad picture ends the whole sheet,
            // so no partial result is returned.
            throw std::runtime_error(fmt::format("picture \"{}\": {}", node.attribute("id").value(), error.what()));
        }
    }
    return rasters;
}

Raster Sheet::Rasterise(pugi::xml_node picture) const {
    const double sheetScale = picture.parent().attribute("data-scale").as_double(kDefaultScale);
    // The picture's own scale wins over the sheet's, and that over the default. Text that is no
    // number reads as 0 and is refused below.
    const double scale = picture.attribute("data-scale").as_double(sheetScale);
    if (scale <= 0) throw std::runtime_error("data-scale must be above 0");

    pugi::xml_document document = Isolate(picture);
    Raster raster{.id = picture.attribute("id").value(), .border = ReadBorder(picture)};
    // A data-box is taken as given: neither measured nor trimmed, so empty space in it stays and
    // the picture may even show nothing.
    if (const pugi::xml_attribute attribute = picture.attribute("data-box")) {
        const std::vector<double> box = Numbers(attribute.value());
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw std::runtime_error("data-box takes \"x y w h\"");
        raster.boxed = true;
        raster.left = box[0];
        raster.top = box[1];
        raster.width = box[2];
        raster.height = box[3];
    } else {
        // Must come before Paint, which sets a viewBox on the same document.
        Measure(document, scale, raster);
    }
    // A side of 0.2 px at scale 1.5 would round to 0 pixels; it gets one.
    raster.columns = std::max(1, static_cast<int>(std::lround(raster.width * scale)));
    raster.rows = std::max(1, static_cast<int>(std::lround(raster.height * scale)));
    // Checked before any pixels are allocated, and before trimming, so a measured picture's
    // margins count towards the limit.
    if (std::max(raster.columns, raster.rows) > kLargestSide) {
        throw std::runtime_error(fmt::format("{} x {} pixels is over the limit of {}: split it or lower its data-scale",
                                             raster.columns, raster.rows, kLargestSide));
    }
    Paint(document, raster);
    if (!raster.boxed) Trim(raster, scale);
    return raster;
}

pugi::xml_document Sheet::Isolate(pugi::xml_node picture) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    // What the root sets, such as a fill, is inherited by the picture and must come along. The
    // sheet's own layout must not, or it would shift and scale the result.
    for (const pugi::xml_attribute attribute : picture.parent().attributes()) root.append_copy(attribute);
    for (const char* layout : {"viewBox", "width", "height"}) root.remove_attribute(layout);
    Set(root, "xmlns", "http://www.w3.org/2000/svg");
    Set(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");

    // One style element, the sheet's rules last, so that they win over the common ones.
    std::string rules;
    for (const pugi::xml_document* source : {&common_, &sheet_}) {
        for (const auto& style : source->select_nodes("/svg/style | /svg/defs/style"))
            rules += style.node().text().get();
    }
    root.append_child("style").text() = rules.c_str();

    pugi::xml_node definitions = root.append_child("defs");
    // Holds the original nodes, not their copies, so a gradient used twice is copied once.
    std::set<pugi::xml_node> copied;
    CopyReferences(root.child("style"), definitions, copied);
    // The copy is appended to the root after the definitions, and its references are followed from
    // there.
    CopyReferences(AppendCopy(root, picture), definitions, copied);
    return document;
}

// Walks a node that is already in the new document, looks up what it refers to in the originals
// and copies those in turn, so chains of references are followed to their end.
void Sheet::CopyReferences(pugi::xml_node node, pugi::xml_node definitions, std::set<pugi::xml_node>& copied) const {
    const auto copy = [&](pugi::xml_node target) {
        // Marked before going deeper, so that elements which refer to each other don't recurse for
        // ever.
        if (copied.insert(target).second) CopyReferences(AppendCopy(definitions, target), definitions, copied);
    };
    const auto copyUrls = [&](std::string_view text) {
        constexpr std::string_view kOpening = "url(#";
        for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
            // In "url(#glow)" this steps past the opening, and the id runs up to the bracket:
            // "glow". One text may hold several.
            at += kOpening.size();
            copy(FindTarget(std::string(text.substr(at, text.find(')', at) - at)), false));
        }
    };

    if (Named(node, "style")) copyUrls(node.text().get());
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string value = attribute.value();
        // Links that don't start with "#" point outside the document and are left as they are.
        if (!std::string_view(attribute.name()).ends_with("href") || !value.starts_with('#')) {
            copyUrls(value);
            continue;
        }
        // Only a use element may mean a picture; for other links and urls the sheet's pictures are
        // passed over.
        const pugi::xml_node target = FindTarget(value.substr(1), Named(node, "use"));
        // AppendCopy renames pictures, so the link must follow: "#shadow" becomes
        // "#picture--shadow".
        if (IsPicture(target)) attribute = fmt::format("#{}{}", kPicturePrefix, value.substr(1)).c_str();
        copy(target);
    }
    for (const pugi::xml_node child : node.children()) CopyReferences(child, definitions, copied);
}

// Looks in the sheet first and in the common file last, so a sheet can replace a common definition
// by reusing its id.
pugi::xml_node Sheet::FindTarget(const std::string& id, bool mayBePicture) const {
    const auto hasId = [&](pugi::xml_node node) { return id == node.attribute("id").value(); };
    pugi::xml_node target = sheet_.find_node([&](pugi::xml_node node) {
        const bool isPaint = std::string_view(node.name()).ends_with("Gradient");
        // For a use element gradients are skipped as well, so with a gradient and a picture both
        // called "glow" it finds the picture, while url(#glow) finds the gradient.
        return hasId(node) && !IsPicture(node) && !(mayBePicture && isPaint);
    });
    if (!target && mayBePicture) target = sheet_.child("svg").find_child(hasId);
    if (!target) target = common_.find_node(hasId);
    // A broken reference stops the bake of this sheet instead of quietly drawing without it.
    if (!target) throw std::runtime_error(fmt::format("it refers to #{}, which is not defined", id));
    return target;
}
