/*
 * Draws a string that mixes text and icons as rows of small nodes. SetText has AnalysisText split
 * the string into rows, and RenderRow fills each row with Text and Image pieces, taken from _Pool
 * where it can. _TextInput is the text asked for and _TextReaded the text drawn; while they
 * differ, LateFrameTick calls UpdateTextFromInput. ClearText hides the pieces for reuse, whereas
 * Dispose destroys the rows with them.
 */
#include "ui/text/CustomImageText.h"

#include "core/AssetBundleMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Text.h"
#include "ui/text/CustomImageTextUtility.h"

REGISTER(CustomImageText)
REGISTER(ImageTextRow)

namespace {
constexpr const char* kPiecePrefix = "ImageText_";
constexpr const char* kLinePrefix = "ImageTextLineGroup_";
}  // namespace

void CustomImageText::OnEnabled() {
  m_EnabledInFrame = Time::FrameCount();
  UpdateTextFromInput();
}

void CustomImageText::LateFrameTick() {
  if (_TextInput != _TextReaded) UpdateTextFromInput();
}

void CustomImageText::SetText(std::string text) {
  _TextInput = std::move(text);
  // In the frame it was enabled, the node's width does not count as known yet. Text that wraps to
  // that width is then only stored, and the difference from _TextReaded keeps it due for a later
  // frame.
  const bool hasWidth = IsActiveAndEnabled() && m_EnabledInFrame != Time::FrameCount();
  if (_TextInput == _TextReaded || (_WrapText && !_FixedWidth && !hasWidth)) return;
  // Dispose also clears _TextReaded, which then equals the empty input, so LateFrameTick has
  // nothing left to do.
  if (_TextInput.empty()) return Dispose();

  const std::vector<std::string> rows = AnalysisText(_TextInput);
  ClearText();
  for (int index = 0; index < std::ssize(rows); ++index) RenderRow(rows[index], index);
  _TextReaded = _TextInput;
}

void CustomImageText::SetText(std::string text, Color color) {
  // The text goes first, because SetTextColor reaches only the pieces that exist when it runs.
  SetText(std::move(text));
  SetTextColor(color);
}

CustomImageText& CustomImageText::SetTextColor(Color color) {
  SetTextStyle([color](Text& piece) { piece.color = color; });
  return *this;
}

void CustomImageText::SetSizes(int textSize, Vector2 iconSize) {
  _TextSize = textSize;
  _IconSize = iconSize;
  SetTextStyle([textSize](Text& piece) { piece.fontSize = textSize; });
  for (const Ref<Image>& icon : node()->GetComponentsInChildren<Image>(true)) {
    // An Image on this node itself is no icon of the text and keeps its size.
    if (icon->node() != node()) icon->node()->SetSize(iconSize);
  }
}

void CustomImageText::SetTextStyle(const Action<Text&>& style) {
  for (const Ref<Text>& piece : node()->GetComponentsInChildren<Text>(true)) style(*piece);
}

// Goes by name, so that it also removes what a clone took over from its original.
void CustomImageText::Dispose() {
  ClearText();
  // ClearText has just put the drawn pieces in here. They sit under the rows destroyed below, so a
  // reference kept in the pool would hand out a dead node.
  _Pool.clear();
  _LineInstance.clear();
  for (const Ref<Node>& child : node()->Children()) {
    if (child->Name().starts_with(kLinePrefix)) DestroyImmediate(child);
  }
}

void CustomImageText::ClearText() {
  // Makes sprite loads still under way stale: their callbacks compare this number, so a late icon
  // cannot land in a piece that has been reused since.
  ++m_Rendering;
  _TextReaded.clear();
  for (const RenderInstance& piece : std::exchange(_RenderInstance, {})) {
    piece.go->SetActive(false);
    _Pool.push_back(piece);
  }
  for (const Ref<Node>& child : node()->Children()) {
    if (child->Name().starts_with(kLinePrefix)) child->SetActive(false);
  }
}

std::vector<std::string> CustomImageText::AnalysisText(const std::string& text) const {
  std::vector<std::string> lines = CustomImageTextUtility::SplitHardLines(text);
  if (!_WrapText) return lines;
  const float width = WrapWidth();
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    std::vector<std::string> wrapped = CustomImageTextUtility::SplitLines(*_TextPrefab, width, line, _IconSize.x);
    // Pads each hard line with empty rows up to _FlexAbleRowCount, and to at least one. With a
    // count of 2, two lines that wrap to 1 and 3 rows give 2 + 3 = 5 rows.
    wrapped.resize(std::max<size_t>({wrapped.size(), static_cast<size_t>(std::max(_FlexAbleRowCount, 1))}));
    rows.insert(rows.end(), wrapped.begin(), wrapped.end());
  }
  return rows;
}

float CustomImageText::WrapWidth() const {
  const auto column = GetComponent<Column>();
  // Takes off the column's horizontal padding and one unit more: a _WrapWidth of 300 with a
  // padding of 20 in total leaves 279. The result never falls below 0.
  if (_FixedWidth) return std::max(0.0f, _WrapWidth - ((column ? column->padding.Total().x : 0) + 1));
  // The layout is brought up to date first, so that the size read next is not an old one.
  RebuildLayout(node());
  return node()->Size().x;
}

void CustomImageText::RenderRow(const std::string& text, int index) {
  const Ref<Node> row = GetLineParent(index);
  for (const auto& [isIcon, value] : CustomImageTextUtility::SplitPieces(text)) {
    const Ref<Node> piece = TakePiece(isIcon ? InfoType::IconName : InfoType::Text, row);
    if (!isIcon) {
      piece->GetComponent<Text>()->SetText(value.empty() ? " " : value);
      continue;
    }
    AssetBundleMgr::Instance()->LoadSpriteAsync(ABNames::ui, value,
                                                Bind(this, [this, piece, rendering = m_Rendering](Sprite sprite) {
                                                  if (rendering == m_Rendering)
                                                    piece->GetComponent<Image>()->SetSprite(std::move(sprite));
                                                }));
  }
}

Ref<Node> CustomImageText::GetLineParent(int index) {
  // SetText asks for rows 0, 1, 2 and so on, so a missing row is just the next one to append. An
  // index that skips ahead would make at() below throw.
  if (index == std::ssize(_LineInstance)) {
    _LineInstance.push_back(Instantiate(_LineParentPrefab->node(), node()));
    _LineInstance.back()->SetName(fmt::format("{}{}", kLinePrefix, index));
  }
  constexpr std::array kJustify{LayoutJustify::Start, LayoutJustify::Center, LayoutJustify::End};
  const Ref<Node> row = _LineInstance.at(index);
  // The anchor's number picks the entry: 0 is Start, 1 Center and 2 End; at() throws for any
  // other.
  row->GetComponent<Row>()->justify = kJustify.at(static_cast<size_t>(_TextAnchor));
  row->SetActive(true);
  return row;
}

Ref<Node> CustomImageText::TakePiece(InfoType type, const Ref<Node>& row) {
  Ref<Node> piece;
  if (const auto spare = std::ranges::find(_Pool, type, &RenderInstance::infoType); spare != _Pool.end()) {
    piece = spare->go;
    _Pool.erase(spare);
    piece->SetParent(row, false);
    // A spare may still sit in this row at its old place. Moving it to the end keeps the pieces in
    // the order of the text.
    piece->SetAsLastSibling();
  } else {
    piece = Instantiate(type == InfoType::Text ? _TextPrefab->node() : _IconPrefab->node(), row);
    piece->SetName(fmt::format("{}{}", kPiecePrefix, type == InfoType::Text ? "Text" : "IconName"));
  }
  piece->SetActive(true);
  // Only pieces listed here return to the pool at the next ClearText.
  _RenderInstance.push_back({type, piece});
  return piece;
}
