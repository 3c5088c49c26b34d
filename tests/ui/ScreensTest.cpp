/*
 * Exercises the screen layer as a player meets it: popups with their mask, banners, the curtain
 * between scenes, the lifted resource bar, and buttons and texts. Tests open a screen, let the
 * driver tap or wait, and check what is visible or tappable. Popups form a stack in which the
 * topmost decides about the mask and about the popups below. Much of the behaviour depends on
 * time, so the waits are chosen to fall between two expected moments.
 */
#include "core/MEventCentre.h"
#include "core/MEventType.h"
#include "core/assets/Asset.h"
#include "data/language/LanguageMgr.h"
#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "support/UiTest.h"
#include "ui/UIEvents.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/Notification_Normal.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/Pop_CommonTip.h"
#include "ui/screens/Pop_CommonWarning.h"
#include "ui/screens/TopResCT.h"
#include "ui/screens/UITransitions.h"
#include "ui/text/CustomImageTextUtility.h"
#include "ui/text/InputFieldHelp.h"

using testing::ElementsAre;

namespace {

class Screens : public UiTest {
 protected:
  static Ref<Node> Show(const std::string& xml) {
    return Template::Parse("Sample", xml).Instantiate(UIMgr::Instance()->m_WindowContent);
  }
  // Opens a popup whose agree button closes it again, which gives the tests something to tap.
  static void OpenQuestion() {
    Pop_CommonTip::Open()->SetAgreenButtonTxt("Common_1003").SetAgreenAction(&Pop_CommonTip::Dismiss).RefreshUI();
  }
};

TEST_F(Screens, TheMaskFollowsTheTopmostPopupAndBlocksWhatIsBelow) {
  std::vector<int> changes;
  // Notes 1 for each popup opened and 0 for each closed, so two of each give 1, 1, 0, 0.
  MEventCentre::AddListener<OnUIChangedArgs>(MEventType::OnUIChangedArgs,
                                             [&](const OnUIChangedArgs& args) { changes.push_back(args.status); });
  const Ref<CanvasGroup> mask = UIMgr::Instance()->popMask;
  OpenQuestion();
  const auto blocker = Pop_Mask::Open();
  driver.Wait(0.5);
  // The blocker on top makes the mask see-through, yet the mask still keeps taps from the popup
  // below.
  EXPECT_EQ(mask->alpha, 0);
  driver.Expect("not tappable m_UIBtn_Agreen and hidden m_UIBtn_Cancel");

  blocker->Close();
  // The mask is back without a wait, as the question is topmost again once the blocker closes.
  EXPECT_EQ(mask->alpha, 1);
  driver.Tap("\"OK\"");
  driver.Until("hidden Pop_CommonTip");
  EXPECT_FALSE(mask->ActiveSelf() || UIMgr::Instance()->HaveAnyPop());
  EXPECT_THAT(changes, ElementsAre(1, 1, 0, 0));
}

// One title and one close button at a time: a dimming popup hides those below it, a see-through one does not.
TEST_F(Screens, APopupOverAnotherHidesItUntilItCloses) {
  Pop_CommonWarning::OpenNewVersion();
  OpenQuestion();
  driver.Wait(0.5);
  driver.Expect("hidden Pop_CommonWarning and visible Pop_CommonTip");
  const auto blocker = Pop_Mask::Open();
  driver.Wait(0.5);
  driver.Expect("hidden Pop_CommonWarning and visible Pop_CommonTip");
  blocker->Close();
  driver.Tap("\"OK\"");
  driver.Until("hidden Pop_CommonTip");
  driver.Expect("visible Pop_CommonWarning");
}

TEST_F(Screens, ReopeningKeepsThePopupAndAStaleCloseSparesItsSuccessor) {
  const auto first = Pop_CommonWarning::Open();
  EXPECT_EQ(Pop_CommonWarning::Open(), first);
  OpenQuestion();
  // The names given are the popups to spare: the question stays open and the warning goes. With
  // the new warning that makes the 2 counted below.
  PopMgr::Instance()->CloseAll({"Pop_CommonTip"});
  const auto second = Pop_CommonWarning::Open();
  // This handle belongs to the warning that is already closed, so closing it again must not reach
  // the new one.
  first->Close();
  driver.Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(PopMgr::Instance()->GetNowActivePopAmount(), 2);

  // After this the manager opens nothing, and a caller has to expect an empty handle.
  PopMgr::Instance()->Clear();
  EXPECT_FALSE(Pop_CommonWarning::Open());
}

TEST_F(Screens, ATemplateCarryingAnotherScreenGivesNoHandle) {
  const std::filesystem::path overlay = Host::DataDir() / "overlay";
  std::filesystem::create_directories(overlay / "ui");
  // Stores the warning's template under the question's name in a root of its own, so opening the
  // question finds a template with the wrong screen on it.
  const auto warning = ReadWholeFile(Content::OpenBundle("ui")->Find("Pop_CommonWarning", ".xml").value());
  ASSERT_TRUE(warning && WriteFileAtomically(overlay / "ui" / "Pop_CommonTip.xml", *warning));
  Content::AddRoot(overlay);
  // The bundle is opened and registered again because the root was added after it was first
  // registered.
  Asset::RegisterAB("ui", Content::OpenBundle("ui"));
  const ExpectedError wrongClass("instead");
  EXPECT_FALSE(Pop_CommonTip::Open());
  EXPECT_EQ(wrongClass.Count(), 1);
}

TEST_F(Screens, ALanguageChangeRedrawsLabelsAndScreens) {
  // A label outside the popup and the popup's own button both have to change without being opened
  // again.
  Show(R"(<Label text="Common_1002" pos="0 400"/>)");
  OpenQuestion();
  LanguageMgr::Instance()->ChangeLanguage(MultiLanguageType::Chinese);
  driver.Until("visible \"确定\" and visible \"取消\"", 1);
}

TEST_F(Screens, BannersTakeTurns) {
  // Both are asked for at once, but the second waits. The first is still up after 3.2 seconds, and
  // by 4.2 the second has taken its place.
  for (const char* title : {"One", "Two"}) Notification_Normal::Open({{}, title, "Hello"});
  driver.Wait(3.2);
  driver.Expect("visible \"One\" and hidden \"Two\"");
  driver.Wait(1);
  driver.Expect("visible \"Two\" and count Notification_Normal == 1");
  driver.Until("hidden Notification_Normal", 4);
}

TEST_F(Screens, TheCurtainBlocksTapsUntilItIsHidden) {
  OpenQuestion();
  bool covered = false;
  // The curtain is not lifted by itself after the callback, so the button stays blocked until
  // Hide.
  UITransitions::Instance()->Play([&] { covered = true; });
  driver.Wait(1.1);
  EXPECT_TRUE(covered);
  driver.Expect("not tappable m_UIBtn_Agreen");
  UITransitions::Instance()->Hide();
  driver.Tap("m_UIBtn_Agreen");
}

// While the game keeps touches away, nothing takes a tap; letting them through again gives the same button its tap.
TEST_F(Screens, TouchesCanBeSwallowedAndLetThroughAgain) {
  OpenQuestion();
  UIMgr::Instance()->SetUICanTouch(false);
  driver.Expect("not tappable m_UIBtn_Agreen");
  UIMgr::Instance()->SetUICanTouch(true);
  driver.Tap("m_UIBtn_Agreen");
}

// Work behind the curtain may start once it is opaque; lifting it at once still leaves it up as long as after Play.
TEST_F(Screens, TheCurtainCallsBackOnceOpaqueAndStaysUpItsFullTime) {
  OpenQuestion();
  const Ref<CanvasGroup> curtain = UITransitions::Instance()->node()->Find("Curtain")->GetComponent<CanvasGroup>();
  const double start = Time::Now();
  // Negative means not called yet, as 0 would be a possible time.
  double covered = -1;
  float alphaThen = 0;
  UITransitions::Instance()->Cover([&] {
    covered = Time::Now() - start;
    alphaThen = curtain->alpha;
    // Lifts at the earliest moment, inside the callback. Even so the curtain is still opaque 1.45
    // seconds after the start, and gone within 0.4 more.
    UITransitions::Instance()->Hide();
  });
  driver.Until([&] { return covered >= 0; }, 1);
  EXPECT_EQ(alphaThen, 1);
  EXPECT_LT(covered, 0.5);
  driver.Until([&] { return Time::Now() - start >= 1.45; });
  driver.Expect("not tappable m_UIBtn_Agreen");
  EXPECT_EQ(curtain->alpha, 1);
  driver.Until("tappable m_UIBtn_Agreen", 0.4);
}

TEST_F(Screens, TheLiftedBarStaysAboveTheMaskUntilTheLastPopupCloses) {
  Show(R"(<Button name="Bar" component="TopResCT" pos="0 500"/>)");
  OpenQuestion();
  TopResCT::LiftAbovePopups();
  // Works although the popup's mask is up, because the bar was lifted above it.
  driver.Tap("Sample");
  driver.Tap("m_UIBtn_Agreen");
  // Closing the last popup put the bar back in its place, so the mask of this new one covers it.
  OpenQuestion();
  driver.Step();
  driver.Expect("not tappable Sample");
}

TEST_F(Screens, AButtonReportsPressesLateAndAWaitOutlivesTheClickThatDestroysIt) {
  const auto button = Show(R"(<Button _StandbyEffect="Breath"/>)")->GetComponent<UIButton>();
  std::string calls;
  button->onDown.Add([&] { calls += "down "; });
  button->onUp.Add([&] { calls += "up "; });
  button->onClick.Add([&] { calls += "click "; });
  // The release is reported after the click and not before it, which the order of the notes shows.
  driver.Hold("Sample", 0.3);
  driver.Wait(0.2);
  EXPECT_EQ(calls, "down click up ");

  // Runs on the UI manager and not on the button, so it can finish after the button is gone.
  const RoutineHandle wait = UIMgr::Instance()->StartRoutine(button->IWaitUntilClick(false, 0.5f));
  button->onClick.Add([button] { Destroy(button->node()); });
  driver.Wait(1);
  // No tap came for a whole second and the wait still runs, so the 0.5 does not end it.
  EXPECT_TRUE(wait.IsRunning());
  driver.Tap("Sample");
  driver.Until([&] { return !wait.IsRunning(); }, 1);
}

TEST_F(Screens, ADetailPanelClosesOnATapElsewhere) {
  Show(R"(<Column component="ClickAnyWhereClose" clickSelfNotClose="true">
            <Button ref="uiBtn"/><Card ref="activeObj" size="200"/>
          </Column>)");
  // Both ways to close: a tap on an empty corner, and a second tap on the button that opened the
  // panel. The tap on the panel itself leaves it open.
  for (const char* closer : {"at 20 20", "uiBtn"}) {
    driver.Tap("uiBtn");
    driver.Tap("activeObj");
    driver.Expect("visible activeObj");
    driver.Tap(closer);
    driver.Wait(0.1);
    driver.Expect("hidden activeObj");
  }
}

TEST_F(Screens, RichTextKeepsIconsInOrderAndReusesItsPieces) {
  const auto text = Show("<RichText/>")->GetComponent<CustomImageText>();
  // Gives the texts as they are and an icon as its sprite name in brackets, in the order of the
  // tree.
  const auto pieces = [&] {
    std::vector<std::string> shown;
    for (const auto& piece : text->node()->GetComponentsInChildren<Graphic>()) {
      shown.push_back(piece.As<Text>() ? piece.As<Text>()->text : "[" + piece.As<Image>()->sprite.Name() + "]");
    }
    return shown;
  };
  // The icon splits the coloured run, so each half gets its own pair of colour tags. Tags match in
  // either case and with spaces. The real line break becomes a piece with a space, while the
  // written backslash and n leave no piece behind.
  text->SetText("<color=#ff0000>a<sprite = Ui_Check/>b</color>\r\nc\\n<Sprite=Ui_Plus/>");
  EXPECT_THAT(pieces(),
              ElementsAre("<color=#ff0000>a</color>", "[Ui_Check]", "<color=#ff0000>b</color>", " ", "c", "[Ui_Plus]"));
  // The second text needs fewer pieces. An equal count shows that spare ones are kept for later
  // and not destroyed.
  const int nodes = Node::LiveCount();
  text->SetText("<Sprite=Ui_Plus/>+100");
  EXPECT_THAT(pieces(), ElementsAre("[Ui_Plus]", "+100"));
  EXPECT_EQ(Node::LiveCount(), nodes);
}

TEST_F(Screens, RichTextWrapsBetweenWordsAndCharacters) {
  const auto style = Show("<Label/>")->GetComponent<Text>();
  const auto split = [&](const std::string& text, float width) {
    return CustomImageTextUtility::SplitLines(*style, width, text, 30);
  };
  // There is room for part of the last word, but a word is moved down whole and the space before
  // it is dropped.
  EXPECT_THAT(split("sunny trails ahead", style->MeasureWidth("sunny trails ah")),
              ElementsAre("sunny trails", "ahead"));
  // Chinese text may break between any two of these characters, so the line is filled up to its
  // width.
  EXPECT_THAT(split("阳光旅途，好", style->MeasureWidth("阳光旅") + 1), ElementsAre("阳光旅", "途，好"));
  EXPECT_THAT(split("<Sprite=a/><Sprite=b/>", 60), ElementsAre("<Sprite=a/>", "<Sprite=b/>"));
  // No width is enough for this run. It is not cut but moved to the next line whole, which leaves
  // the first one empty.
  EXPECT_THAT(split("<color=#ff0000>one long run</color>", 20), ElementsAre("", "<color=#ff0000>one long run</color>"));
}

TEST_F(Screens, NamesAreCheckedForWordsAndCharacters) {
  const Ref<Node> field = Show(R"(<InputField component="InputFieldHelp"><Label ref="label"/></InputField>)");
  // Each case is a name, the word found in it and the character not allowed in it. Underscore,
  // digits and emoji pass, while a space and a full-width comma do not. A word is also found
  // inside a longer one, as shit in Bullshit.
  const std::array<std::string, 3> cases[] = {
      {"阳光_Trails7😀", "", ""}, {"Sunny Trails", "", " "}, {"旅行，社", "", "，"}, {"Bullshit", "shit", ""}};
  for (const auto& [name, word, character] : cases) {
    field->GetComponent<InputField>()->SetText(name);
    EXPECT_EQ(field->GetComponent<InputFieldHelp>()->GetSensitiveWords(), word);
    EXPECT_EQ(field->GetComponent<InputFieldHelp>()->GetNotNameWords(), character);
  }
}

}  // namespace
