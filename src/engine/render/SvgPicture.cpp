#include "engine/render/SvgPicture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/render/text/TextRaster.h"

namespace {

std::vector<float> Numbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  return ParseNumbers(text).value_or(std::vector<float>());
}

Affine ReadTransformStep(std::string_view name, std::vector<float> n) {
  if (n.size() == 1 && name.ends_with("scale")) n.push_back(n[0]);
  n.resize(6);
  if (name.ends_with("translate")) return Translation({n[0], n[1]});
  if (name.ends_with("scale")) return Scaling({n[0], n[1]});
  if (name.ends_with("matrix")) return {{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
  if (!name.ends_with("rotate")) return {};
  return Translation({n[1], n[2]}) * Affine::From({}, n[0], {1, 1}) * Translation({-n[1], -n[2]});
}

// Steps such as "translate(10 20) rotate(45)", in order. Read without a stream: every element of every drawing is
// read when its sprite loads.
Affine ReadTransform(const pugi::xml_node& element) {
  Affine transform;
  std::string_view rest = element.attribute("transform").value();
  while (!rest.empty()) {
    const size_t open = rest.find('(');
    if (open == std::string_view::npos) break;
    const std::string_view name = rest.substr(0, open);
    rest.remove_prefix(open + 1);
    const size_t close = std::min(rest.find(')'), rest.size());
    if (close == 0 && rest.empty()) break;  // A step cut off before its arguments.
    transform = transform * ReadTransformStep(name, Numbers(std::string(rest.substr(0, close))));
    rest.remove_prefix(std::min(close + 1, rest.size()));
  }
  return transform;
}

pugi::xml_attribute Inherited(pugi::xml_node element, const char* name) {
  while (element && !element.attribute(name)) element = element.parent();
  return element.attribute(name);
}

bool Is(const pugi::xml_node& node, std::string_view tag) { return node.name() == tag; }

// Turns each <use> into a group that holds a copy of what it names.
void ExpandUses(pugi::xml_node root) {
  while (pugi::xml_node use = root.find_node([](auto node) { return Is(node, "use"); })) {
    const std::string link = use.attribute("href").as_string(use.attribute("xlink:href").value());
    const auto isLinked = [&](pugi::xml_node node) { return link == std::string("#") + node.attribute("id").value(); };
    pugi::xml_node original = root.find_node(isLinked);
    for (pugi::xml_node above = use; above; above = above.parent()) {
      if (isLinked(above)) original = {};  // It would contain itself.
    }
    if (!original) throw std::runtime_error(fmt::format("cannot follow <use> to \"{}\"", link));
    pugi::xml_node shifted = use.append_child("g");
    shifted.append_attribute("transform") =
        fmt::format("translate({} {})", use.attribute("x").as_float(), use.attribute("y").as_float()).c_str();
    use.set_name("g");
    shifted.append_copy(original);
  }
}

// The rasteriser takes the end of a group inside <defs> for that of the group around it, and loses its style.
void DropDefinedGroups(pugi::xml_node root) {
  const auto isDefinedGroup = [](pugi::xml_node node) { return Is(node, "g") && Is(node.parent(), "defs"); };
  while (pugi::xml_node group = root.find_node(isDefinedGroup)) group.parent().remove_child(group);
}

// The rasteriser lets an element's opacity replace its group's, where the two should multiply.
void MultiplyOpacities(pugi::xml_node parent, float opacity) {
  for (pugi::xml_node child : parent.children()) {
    pugi::xml_attribute own = child.attribute("opacity");
    const float product = opacity * own.as_float(1);
    own.set_value(product);
    MultiplyOpacities(child, product);
  }
}

// The rasteriser understands a gradient's place within its shape only as a percentage, not as a fraction.
void WriteGradientsInPercent(pugi::xml_node parent) {
  for (pugi::xml_node child : parent.children()) {
    WriteGradientsInPercent(child);
    if (!Is(child, "linearGradient") && !Is(child, "radialGradient")) continue;
    if (std::string_view(child.attribute("gradientUnits").value()) == "userSpaceOnUse") continue;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"}) {
      pugi::xml_attribute place = child.attribute(name);
      if (const auto fraction = ParseNumber(place.value())) place = fmt::format("{:f}%", *fraction * 100).c_str();
    }
  }
}

// A closed outline as the rasteriser builds it for a round shape: from `start`, lines and cubic curves back to it.
struct Outline {
  struct Segment {
    bool curve;
    Vector2 first, second, end;  // The control points of a curve.
  };
  Vector2 start;
  std::vector<Segment> segments;

  void LineTo(Vector2 end) { segments.push_back({false, {}, {}, end}); }
  void CurveTo(Vector2 first, Vector2 second, Vector2 end) { segments.push_back({true, first, second, end}); }

  // The rasteriser closes an outline with a line back to its start, and flattening a line or curve of no length
  // costs it about as much as twenty other shapes. So lines of no length are left out, and the outline ends a hair
  // short of its start, a ten-thousandth of the last control's reach, which the closing line then draws. It starts
  // where the rasteriser's own would, so that dashes fall as they did.
  std::string Written() const {
    std::vector<Segment> drawn;
    Vector2 at = start;
    for (const Segment& segment : segments) {
      if (segment.curve || segment.end != at) drawn.push_back(segment);
      at = segment.end;
    }
    if (drawn.empty()) return {};
    Segment& last = drawn.back();
    if (last.curve) {
      last.end += (last.second - last.end) * 1e-4f;
    } else {
      drawn.pop_back();
    }
    fmt::memory_buffer path;
    fmt::format_to(std::back_inserter(path), "M{} {}", start.x, start.y);
    for (const Segment& segment : drawn) {
      if (segment.curve) {
        fmt::format_to(std::back_inserter(path), "C{} {} {} {} {} {}", segment.first.x, segment.first.y,
                       segment.second.x, segment.second.y, segment.end.x, segment.end.y);
      } else {
        fmt::format_to(std::back_inserter(path), "L{} {}", segment.end.x, segment.end.y);
      }
    }
    path.push_back('Z');
    return fmt::to_string(path);
  }
};

// How far along a tangent a cubic curve's control lies for a quarter of an ellipse.
constexpr float kQuarterReach = 0.5522847493f;

// A length in plain units; none where it is given in others (a share, an em), which the rasteriser is left to read.
std::optional<float> Length(const pugi::xml_node& element, const char* name) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) return 0.0f;
  std::string_view text = attribute.value();
  if (text.ends_with("px")) text.remove_suffix(2);
  const auto number = ParseNumber(text);
  if (!number) return std::nullopt;
  return static_cast<float>(*number);
}

// The outline the rasteriser would build for an ellipse, or for a rectangle with rounded corners; none for other
// elements, for one that draws nothing, or for one whose lengths are not plain.
std::optional<Outline> RoundOutline(const pugi::xml_node& element) {
  std::vector<std::optional<float>> lengths;
  const auto read = [&](std::initializer_list<const char*> names) {
    for (const char* name : names) lengths.push_back(Length(element, name));
    return std::ranges::all_of(lengths, [](const auto& length) { return length.has_value(); });
  };
  const float k = kQuarterReach;
  Outline outline;
  if (Is(element, "circle") || Is(element, "ellipse")) {
    const bool circle = Is(element, "circle");
    if (!(circle ? read({"cx", "cy", "r"}) : read({"cx", "cy", "rx", "ry"}))) return std::nullopt;
    const float cx = *lengths[0], cy = *lengths[1], rx = *lengths[2], ry = circle ? rx : *lengths[3];
    if (rx <= 0 || ry <= 0) return std::nullopt;
    outline.start = {cx + rx, cy};
    outline.CurveTo({cx + rx, cy + ry * k}, {cx + rx * k, cy + ry}, {cx, cy + ry});
    outline.CurveTo({cx - rx * k, cy + ry}, {cx - rx, cy + ry * k}, {cx - rx, cy});
    outline.CurveTo({cx - rx, cy - ry * k}, {cx - rx * k, cy - ry}, {cx, cy - ry});
    outline.CurveTo({cx + rx * k, cy - ry}, {cx + rx, cy - ry * k}, {cx + rx, cy});
    return outline;
  }
  if (!Is(element, "rect") || !read({"x", "y", "width", "height"})) return std::nullopt;
  const float x = *lengths[0], y = *lengths[1], w = *lengths[2], h = *lengths[3];
  const bool roundX = static_cast<bool>(element.attribute("rx")), roundY = static_cast<bool>(element.attribute("ry"));
  if (!roundX && !roundY) return std::nullopt;
  lengths.clear();
  if (!read({"rx", "ry"})) return std::nullopt;
  float rx = roundX ? *lengths[0] : *lengths[1], ry = roundY ? *lengths[1] : *lengths[0];
  if (w <= 0 || h <= 0 || rx <= 0 || ry <= 0) return std::nullopt;
  rx = std::min(rx, w / 2);
  ry = std::min(ry, h / 2);
  const float rk = rx * (1 - k), hk = ry * (1 - k);
  outline.start = {x + rx, y};
  outline.LineTo({x + w - rx, y});
  outline.CurveTo({x + w - rk, y}, {x + w, y + hk}, {x + w, y + ry});
  outline.LineTo({x + w, y + h - ry});
  outline.CurveTo({x + w, y + h - hk}, {x + w - rk, y + h}, {x + w - rx, y + h});
  outline.LineTo({x + rx, y + h});
  outline.CurveTo({x + rk, y + h}, {x, y + h - hk}, {x, y + h - ry});
  outline.LineTo({x, y + ry});
  outline.CurveTo({x, y + hk}, {x + rk, y}, {x + rx, y});
  return outline;
}

// A path's data with each subpath that comes back to its start before it closes made to stop a hair short of it, as
// in Outline::Written: the end of its last line or curve moves a ten-thousandth of the way towards the point it
// comes from (its last control, for a curve). An arc whose ends are near opposite would bend far for that, so after
// one the path instead steps that far back towards where the arc began and closes from there. None where nothing
// closes so, or where it cannot read the data.
std::optional<std::string> WithCheapClosings(std::string_view data) {
  if (data.find_first_of("Zz") == std::string_view::npos) return std::nullopt;
  struct Token {
    uint32_t begin, end;  // In `data`.
    char command;         // Zero for a number.
    bool changed;
    double value;
  };
  thread_local std::vector<Token> tokens;
  tokens.clear();
  std::vector<std::pair<size_t, std::string>> steps;  // Written before the tokens at those places, in order.
  for (size_t at = 0; at < data.size();) {
    const char c = data[at];
    if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
      ++at;
    } else if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E') {
      tokens.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(at + 1), c, false, 0});
      ++at;
    } else {
      size_t end = at + (c == '-' || c == '+');
      const auto digits = [&] {
        const size_t from = end;
        while (end < data.size() && std::isdigit(static_cast<unsigned char>(data[end]))) ++end;
        return end > from;
      };
      bool any = digits();
      if (end < data.size() && data[end] == '.') {
        ++end;
        any = digits() || any;
      }
      if (!any) return std::nullopt;
      if (end < data.size() && (data[end] == 'e' || data[end] == 'E')) {
        const size_t mantissa = end++;
        if (end < data.size() && (data[end] == '-' || data[end] == '+')) ++end;
        if (!digits()) end = mantissa;
      }
      const auto value = ParseNumber(data.substr(at, end - at));
      if (!value) return std::nullopt;
      tokens.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(end), 0, false, *value});
      at = end;
    }
  }

  using Point = glm::dvec2;
  struct Segment {
    size_t endToken = 0;  // Of its end's x, or of its only number for a level or upright line.
    char kind = 0;        // Its command in capitals.
    Point end, towards;
  };
  std::optional<Segment> last;  // Of the subpath under way.
  Point at{}, start{};
  char command = 0;
  bool changed = false;
  for (size_t i = 0; i < tokens.size();) {
    if (tokens[i].command) {
      command = tokens[i++].command;
      if (command != 'Z' && command != 'z') continue;
      if (last && glm::distance(at, start) <= 1e-6 * std::max(1.0, glm::length(start))) {
        const Point by = (last->towards - last->end) * 1e-4;  // The same for a relative end as for an absolute one.
        if (last->kind == 'A') {
          steps.emplace_back(i - 1, fmt::format("l{} {}", by.x, by.y));
        } else if (last->kind != 'V') {
          tokens[last->endToken].value += by.x;
          tokens[last->endToken].changed = true;
        }
        if (last->kind != 'H' && last->kind != 'A') {
          Token& y = tokens[last->endToken + (last->kind == 'V' ? 0 : 1)];
          y.value += by.y;
          y.changed = true;
        }
        changed = true;
      }
      at = start;
      last.reset();
      command = 0;
      continue;
    }
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    const size_t count = std::string_view("M2L2H1V1C6S4Q4T2A7").find(kind);
    if (command == 0 || count == std::string_view::npos) return std::nullopt;
    const int numbers = "M2L2H1V1C6S4Q4T2A7"[count + 1] - '0';
    if (i + numbers > tokens.size()) return std::nullopt;
    std::array<double, 7> n{};
    for (int k = 0; k < numbers; ++k) {
      if (tokens[i + k].command) return std::nullopt;
      n[k] = tokens[i + k].value;
    }
    // Flags run together.
    if (kind == 'A' && ((n[3] != 0 && n[3] != 1) || (n[4] != 0 && n[4] != 1))) return std::nullopt;
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const Point origin = relative ? at : Point{};
    const auto point = [&](int k) { return origin + Point{n[k], n[k + 1]}; };
    Segment segment{i + numbers - 2, kind, {}, at};
    if (kind == 'H' || kind == 'V') {
      segment.endToken = i;
      segment.end = kind == 'H' ? Point{(relative ? at.x : 0) + n[0], at.y} : Point{at.x, (relative ? at.y : 0) + n[0]};
    } else {
      segment.end = point(numbers - 2);
    }
    if (kind == 'C') segment.towards = point(2);
    if (kind == 'S' || kind == 'Q') segment.towards = point(0);
    if (segment.towards == segment.end) segment.towards = at;
    at = segment.end;
    if (kind == 'M') {
      start = at;
      last.reset();
      command = relative ? 'l' : 'L';
    } else {
      last = segment;
    }
    i += numbers;
  }
  if (!changed) return std::nullopt;
  std::string written;
  auto step = steps.begin();
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (!written.empty() && !token.command && !std::isalpha(static_cast<unsigned char>(written.back()))) written += ' ';
    if (step != steps.end() && step->first == i) written += (step++)->second;
    if (token.changed) {
      written += fmt::format("{}", token.value);
    } else {
      written += data.substr(token.begin, token.end - token.begin);
    }
  }
  return written;
}

// Circles, ellipses and rounded rectangles as paths of the same curves, and paths, made cheap to close.
void WriteRoundShapesAsPaths(pugi::xml_node parent) {
  for (pugi::xml_node child : parent.children()) {
    WriteRoundShapesAsPaths(child);
    if (Is(child, "path")) {
      pugi::xml_attribute data = child.attribute("d");
      if (const std::optional<std::string> cheaper = WithCheapClosings(data.value())) data = cheaper->c_str();
      continue;
    }
    const std::optional<Outline> outline = RoundOutline(child);
    if (!outline) continue;
    for (const char* name : {"cx", "cy", "r", "rx", "ry", "x", "y", "width", "height"}) child.remove_attribute(name);
    child.set_name("path");
    child.append_attribute("d") = outline->Written().c_str();
  }
}

// The root's attributes that say how to paint, as a group around its content.
std::string WriteShapes(const pugi::xml_node& root) {
  if (!root.find_child([](auto node) { return node.type() == pugi::node_element && !Is(node, "text"); })) return {};
  pugi::xml_document copy;
  pugi::xml_node group = copy.append_copy(root);
  group.set_name("g");
  MultiplyOpacities(copy, 1);
  WriteGradientsInPercent(copy);
  WriteRoundShapesAsPaths(copy);
  std::ostringstream text;
  group.print(text, "", pugi::format_raw);
  return text.str();
}

TextPaint ReadPaint(const pugi::xml_node& text, float opacity) {
  TextPaint paint{ReadMarkupColor(Inherited(text, "fill").value()).value_or(kInkColor)};
  paint.color.a *= opacity;
  // Not inherited: the ink outline of the shapes around it would clog the letters.
  if (const auto stroke = ReadMarkupColor(text.attribute("stroke").value())) {
    paint.outlineColor = *stroke;
    paint.outline = Inherited(text, "stroke-width").as_float(1) / 2;
  }
  return paint;
}

}  // namespace

struct SvgPicture::LaidOut {
  std::once_flag made;
  std::vector<std::shared_ptr<const TextLayout>> layouts;  // Of each label, in order.
};

SvgPicture::SvgPicture(std::string source) : m_Source(std::move(source)), m_LaidOut(std::make_unique<LaidOut>()) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result parsed = document.load_string(m_Source.c_str()); !parsed) {
    const auto line = 1 + std::count(m_Source.begin(), m_Source.begin() + parsed.offset, '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, parsed.description()));
  }
  const pugi::xml_node root = document.child("svg");
  ReadRoot(root);
  ExpandUses(root);
  DropDefinedGroups(root);
  CollectLabels(root, {}, 1);
  m_Shapes = WriteShapes(root);
}

SvgPicture::~SvgPicture() = default;

std::shared_ptr<SvgPicture> SvgPicture::OfEmoji(std::string_view emoji, float size) {
  auto picture = std::make_shared<SvgPicture>(
      fmt::format(R"(<svg width="{0}" height="{0}"><text x="{1}" y="{1}" font-size="{2}">{3}</text></svg>)", size,
                  size / 2, size / Font::kEmojiWidth, emoji));
  picture->keepsAspect = true;
  return picture;
}

void SvgPicture::ReadRoot(const pugi::xml_node& root) {
  size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
  m_ViewBox = {{0, 0}, size};
  if (const auto box = Numbers(root.attribute("viewBox").value()); box.size() == 4) {
    m_ViewBox = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
    if (size.x <= 0 || size.y <= 0) size = {box[2], box[3]};
  }
  if (m_ViewBox.IsEmpty()) throw std::runtime_error("<svg> needs a width and a height");

  const auto borders = Numbers(root.attribute("data-slice").as_string("0"));
  const auto point = Numbers(root.attribute("data-pivot").as_string("0.5 0.5"));
  if (borders.size() != 1 && borders.size() != 4) throw std::runtime_error("data-slice takes one number or four");
  if (point.size() != 2) throw std::runtime_error("data-pivot takes two numbers");
  const auto border = [&](size_t side) { return borders[side % borders.size()]; };
  slice = {border(0), border(1), border(2), border(3)};
  pivot = {point[0], point[1]};
}

void SvgPicture::CollectLabels(const pugi::xml_node& parent, const Affine& toViewBox, float opacity) {
  for (const pugi::xml_node& child : parent.children()) {
    const Affine transform = toViewBox * ReadTransform(child);
    const float childOpacity = opacity * child.attribute("opacity").as_float(1);
    if (Is(child, "g")) CollectLabels(child, transform, childOpacity);
    if (!Is(child, "text")) continue;
    const float fontSize = Inherited(child, "font-size").as_float(16);
    const Vector2 middle{child.attribute("x").as_float(), child.attribute("y").as_float()};
    m_Labels.push_back({child.text().get(),
                        {.fontSize = fontSize, .minFontSize = fontSize, .heavy = true, .richText = false},
                        ReadPaint(child, childOpacity),
                        transform * Translation(middle)});
  }
}

std::string SvgPicture::MissingGlyphs() const {
  std::string missing;
  for (const Label& label : m_Labels) missing += ShapedText(label.text, true, false).Missing();
  return missing;
}

Affine SvgPicture::ToPixels(int width, int height) const {
  return Scaling(Vector2(width, height) / m_ViewBox.Size()) * Translation(-m_ViewBox.min);
}

namespace {

// Large art is rasterised in bands of columns, which several threads can share. A band is worth a thread of its own
// from about this many pixels: each one reads the whole drawing again.
constexpr int64_t kSvgBandPixels = int64_t{1} << 16;
constexpr int kSvgMostBands = 8;

int SvgBandColumns(int width, int height) {
  const int64_t bands = std::clamp<int64_t>(int64_t{width} * height / kSvgBandPixels, 1, kSvgMostBands);
  return static_cast<int>((width + bands - 1) / bands);
}

}  // namespace

int SvgPicture::ShapeBands(int width, int height) const {
  if (m_Shapes.empty() || width <= 0) return 1;
  const int columns = SvgBandColumns(width, height);
  return (width + columns - 1) / columns;
}

std::pair<int, int> SvgPicture::ShapeBandColumns(int width, int height, int band) const {
  const int columns = SvgBandColumns(width, height);
  return {std::min(width, band * columns), std::min(width, (band + 1) * columns)};
}

Bitmap SvgPicture::RasteriseShapeBand(int width, int height, int band) const {
  const auto [left, right] = ShapeBandColumns(width, height, band);
  return RasteriseArea(width, height, {left, 0, right, height});
}

// The rasteriser always starts at the top left, so the drawing is moved by whole pixels to put the area there; a band
// then costs little more than its own pixels. Moving it changes how a few edge pixels round, mostly by one count.
// Columns rather than rows: the rasteriser steps along each edge from the row where it starts, so a band of rows,
// starting each edge afresh at its top, would move long slanting edges by a fraction of a pixel.
Bitmap SvgPicture::RasteriseArea(int width, int height, const PixelRect& area) const {
  const int across = area.right - area.left, down = area.bottom - area.top;
  Bitmap drawn;
  if (!m_Shapes.empty()) {
    const Affine toPixels =
        Translation({static_cast<float>(-area.left), static_cast<float>(-area.top)}) * ToPixels(width, height);
    drawn = Bitmap::Decode(
        fmt::format(R"svg(<svg width="{}" height="{}"><g transform="matrix({} 0 0 {} {} {})">{}</g></svg>)svg", across,
                    down, toPixels.xAxis.x, toPixels.yAxis.y, toPixels.origin.x, toPixels.origin.y, m_Shapes));
  }
  if (drawn.Width() != across || drawn.Height() != down) drawn = Bitmap(across, down);
  return drawn;
}

Bitmap SvgPicture::RasteriseShapes(int width, int height) const {
  const int bands = ShapeBands(width, height);
  if (bands == 1) return RasteriseArea(width, height, {0, 0, width, height});
  std::vector<Bitmap> pixels;
  for (int band = 0; band < bands; ++band) pixels.push_back(RasteriseShapeBand(width, height, band));
  return JoinShapeBands(width, height, pixels);
}

namespace {

// Each label's layout, its pixels and where they go.
class SvgLabels : public Picture::Labels {
 public:
  struct Rasterised {
    std::shared_ptr<const TextLayout> layout;
    std::unique_ptr<TextRaster> raster;
    Bitmap pixels;
    Affine blockToPixels;
    Pixel tint = 0;
  };

  void LayOn(Bitmap& shapes) const override {
    for (const Rasterised& label : m_Labels) {
      Compositor compositor(shapes);
      label.raster->Draw(compositor, label.pixels, label.blockToPixels, label.tint);
    }
  }

  std::vector<Rasterised> m_Labels;
};

}  // namespace

std::unique_ptr<Picture::Labels> SvgPicture::RasteriseLabels(int width, int height) const {
  if (m_Labels.empty()) return nullptr;
  std::call_once(m_LaidOut->made, [&] {
    m_LaidOut->layouts.clear();  // Of a try that threw.
    for (const Label& label : m_Labels) {
      auto layout = std::make_shared<TextLayout>();
      layout->SetText(label.text, label.style);
      layout->FitInto({TextLayout::kUnbounded, TextLayout::kUnbounded});
      m_LaidOut->layouts.push_back(std::move(layout));
    }
  });
  const Affine toPixels = ToPixels(width, height);
  auto labels = std::make_unique<SvgLabels>();
  for (size_t i = 0; i < m_Labels.size(); ++i) {
    const Label& label = m_Labels[i];
    const std::shared_ptr<const TextLayout>& layout = m_LaidOut->layouts[i];
    const Affine blockToPixels = toPixels * label.toViewBox * Translation(-layout->Size() / 2.0f);
    if (!IsInvertible(blockToPixels)) continue;
    const float scale = std::max(ScaleOf(blockToPixels).x, ScaleOf(blockToPixels).y);
    auto raster = std::make_unique<TextRaster>(*layout, label.paint, scale);
    Bitmap pixels = raster->Render();
    labels->m_Labels.push_back(
        {layout, std::move(raster), std::move(pixels), blockToPixels, ToPixel({1, 1, 1, label.paint.color.a})});
  }
  return labels;
}
