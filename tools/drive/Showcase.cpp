/*
 * Fills a table with numbered routes, shows which one was tapped, counts greetings and keeps a
 * booked name in the preferences. Open shows the dialog and makes this object the source of the
 * table; Book stores the name and closes the dialog, and OnFirstFrame reads the name back.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

// The little logic behind tests/content/showcase, the scene that tries out the engine without the game.
class Showcase : public Component, public TableViewSource {
  COMPONENT(Showcase, Component, m_Figure, m_Dialog, m_Routes, m_Name, m_Summary, m_Greetings, m_Picked, m_Booked)
  METHODS(Greet, Open, Close, Book)

 public:
  void OnFirstFrame() override {
    m_Booked = Preferences::GetString(kBookedKey);
    m_Figure->SetFloat("moveSpeed", 1);
  }

  int GetCellCount(TableView&) override { return kRouteCount; }

  void SetCellData(TableView&, TableViewCell& cell) override {
    cell.GetComponentInChildren<Text>()->SetText(fmt::format("Route {} · 海岛游", cell.Index()));
    cell.GetComponentInChildren<Button>()->onClick.Add(Bind(&cell, &TableViewCell::ReportTap));
  }

  void OnCellTapped(TableView&, TableViewCell& cell) override {
    m_Picked = cell.Index();
    m_Summary->SetText(fmt::format("Picked number {} 🎉", m_Picked));
  }

  void Greet() { ++m_Greetings; }

  void Open() {
    m_Dialog->SetActive(true);
    // The source goes in before the reload, since the rows come from GetCellCount and SetCellData.
    m_Routes->SetSource(this);
    m_Routes->Reload();
  }

  void Close() { m_Dialog->SetActive(false); }

  void Book() {
    // The name is taken as typed, so an empty one replaces an earlier booking.
    m_Booked = m_Name->GetText();
    Preferences::SetString(kBookedKey, m_Booked);
    Close();
  }

 private:
  static constexpr int kRouteCount = 60;
  static constexpr const char* kBookedKey = "ShowcaseBooked";

  Ref<Animator> m_Figure;
  Ref<Node> m_Dialog;
  Ref<TableView> m_Routes;
  Ref<InputField> m_Name;
  Ref<Text> m_Summary;
  // A picked route is a cell index from 0 to 59; -1 means that none has been tapped.
  int m_Greetings = 0, m_Picked = -1;
  std::string m_Booked;
};

REGISTER(Showcase)
