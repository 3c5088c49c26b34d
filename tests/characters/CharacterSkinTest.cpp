/*
 * Dresses a figure made from the Role_Figure template and plays its body animations. Skin changes
 * go in by slot name and are read back from the sprite renderers of the parts, while animation
 * states are read from the animator after virtual time has run.
 */
#include "characters/CharacterBoneNode.h"
#include "support/LoadBundles.h"
#include "support/TestSupport.h"

namespace {

class CharacterSkinTest : public testing::Test {
 protected:
  CharacterSkinTest() { LoadBundles({ABNames::character}); }

  Ref<SpriteRenderer> Part(const std::string& name) const {
    return figure->node()->FindDescendant(name)->GetComponent<SpriteRenderer>();
  }

  Ref<CharacterBoneNode> figure =
      Content::FindAsset<Template>("Role_Figure").Instantiate()->GetComponent<CharacterBoneNode>();
  Ref<CharacterSkin> skin = figure->characterSkin();
  Ref<Animator> body = figure->bodyAnima();
};

TEST_F(CharacterSkinTest, ChangesOnlyTheSlotsThatAreNamed) {
  for (const auto type : EnumValues<ESkinSlotType>()) skin->ChangeSkin(ChangeSkinInfo{EnumName(type), "Figure_Shadow"});
  // The lower-case "hair" still finds the Hair slot, and an empty sprite name hides its part.
  // Slots that are not listed keep what the loop gave them.
  skin->ChangeSkin(std::vector<ChangeSkinInfo>{{"hair", "Figure_Snooze"}, {"LHold", ""}});
  EXPECT_EQ(Part("Hair")->sprite.Name(), "Figure_Snooze");
  EXPECT_FALSE(Part("LHold")->ActiveSelf());
  EXPECT_TRUE(Part("Body")->ActiveSelf());

  skin->ClearAllSkinInfo();
  EXPECT_FALSE(Part("Body")->ActiveSelf());
  skin->ChangeSkin(ChangeSkinInfo{"Body", "Figure_Shadow"});
  EXPECT_TRUE(Part("Body")->ActiveSelf());
  EXPECT_FALSE(Part("Hair")->ActiveSelf());
}

TEST_F(CharacterSkinTest, RefusesSlotsThatItLacksOrOfTheOtherKind) {
  DestroyImmediate(Part("Hair")->node());
  // Drops the slot whose renderer has just been destroyed, so the next change finds no Hair slot
  // and reports it.
  skin->ClearInvalidSkinInfo();
  const ExpectedError missing("没有类型为:Hair的插槽"), foreign("想要设置的皮肤信息为空");
  skin->ChangeSkin(ChangeSkinInfo{"Hair", "Figure_Snooze"});
  skin->SetSkin(MakeShared<SkinSlotInfoUI>(), {});
  EXPECT_FALSE(skin->AddSlotInfo(MakeShared<SkinSlotInfoUI>()));
  // A slot that the skin already holds is refused as well.
  EXPECT_FALSE(skin->AddSlotInfo(skin->GetSlotInfoByName("Body")));
}

TEST_F(CharacterSkinTest, TheBodyWalksAndEndsItsGesturesByItself) {
  body->SetFloat("moveSpeed", 1);
  Frame::Step();
  EXPECT_EQ(body->CurrentState(), "WalkAndRun");
  body->SetFloat("moveSpeed", 0);
  // These states hold until something else is played, while the three in the next loop fall back
  // to idle within a second.
  for (const std::string state : {"Sit", "SitSign", "SitTalk", "StandSign", "StandTalk", "Work", "Sleep", "Chase"}) {
    body->Play("Animation_" + state);
    Frame::RunFor(3);
    EXPECT_EQ(body->CurrentState(), "Animation_" + state);
  }
  for (const std::string state : {"Awake", "Attack", "StandPay"}) {
    body->Play("Animation_" + state);
    Frame::RunFor(1);
    EXPECT_EQ(body->CurrentState(), "Animation_Idle");
  }
}

}  // namespace
