/*
 * Checks how an asset with two optional parts, a white flash and a distortion, becomes filter
 * components on the UI camera's node. Showing copies the fields of each enabled part into a filter
 * and sets a flag; while that flag is set, further shows are ignored until a hide removes the
 * filters. A filter's shader is checked only later, when the filters of the main camera are
 * gathered.
 */
#include "engine/render/Camera.h"
#include "engine/render/ScreenFilter.h"
#include "support/UiTest.h"
#include "ui/UIMgr.h"

namespace {

class ScreenFX : public UiTest {
 protected:
  static Ref<Node> CameraNode() { return UIMgr::Instance()->uiCamera->node(); }
  // Gives an empty reference while no such filter is on the camera, which the tests use to check
  // for its absence.
  static Ref<FlashWhiteFilter> Flash() { return CameraNode()->GetComponent<FlashWhiteFilter>(); }
  static Ref<DistortionFilter> Distortion() { return CameraNode()->GetComponent<DistortionFilter>(); }

  // Both parts enabled, each field away from its default.
  static GameAccelScreenFXAsset Unusual() {
    GameAccelScreenFXAsset asset;
    FlashWhiteFXData& flash = asset.m_FlashWhiteFX;
    flash.m_IsEnable = true;
    flash.m_FlashWhiteShader = Content::FindAsset<Shader>("ScreenFX_FlashWhite");
    flash.m_FlashWhiteSize = 0.7f;
    flash.m_FlashWhiteSpeed = 9;
    flash.m_FlashWhitePosX = 0.25f;
    flash.m_FlashWhitePosY = 0.75f;
    flash.m_FlashWhiteIntensity = 0.4f;
    DistortionFXData& distortion = asset.m_DistortionFX;
    distortion.m_IsEnable = true;
    distortion.m_DistortionShader = Content::FindAsset<Shader>("ScreenFX_Distortion3D");
    distortion.m_DistortionVisualize = true;
    distortion.m_DistortionFixDistance = 40;
    distortion.m_DistortionDistance = 0.3f;
    distortion.m_DistortionSize = 0.1f;
    distortion.m_DistortionLevel = 5;
    distortion.m_DistortionDistortionSize = 12;
    distortion.m_DistortionLightIntensity = 0.5f;
    distortion.m_DistortionAutoAnimatedNear = true;
    distortion.m_DistortionAutoAnimatedNearSpeed = 2;
    return asset;
  }
};

TEST_F(ScreenFX, EachEnabledPartBecomesAFilterWithEveryFieldOfIt) {
  const GameAccelScreenFXAsset asset = Unusual();
  const Ref<UIMgr> ui = UIMgr::Instance();
  ui->ShowScreenFX(asset);
  EXPECT_TRUE(ui->m_IsShowScreenFX);
  EXPECT_EQ(ui->uiCamera->filtersBeneath, ui->m_PopContent);

  const Ref<FlashWhiteFilter> flash = Flash();
  ASSERT_TRUE(flash);
  // The program has to be the filter's own, or the filter would be left out when they are
  // gathered.
  EXPECT_EQ(flash->shader.Program(), FlashWhiteFilter::kProgram);
  EXPECT_EQ(flash->size, 0.7f);
  EXPECT_EQ(flash->speed, 9);
  EXPECT_EQ(flash->posX, 0.25f);
  EXPECT_EQ(flash->posY, 0.75f);
  EXPECT_EQ(flash->intensity, 0.4f);

  const Ref<DistortionFilter> distortion = Distortion();
  ASSERT_TRUE(distortion);
  EXPECT_EQ(distortion->shader.Program(), DistortionFilter::kProgram);
  EXPECT_TRUE(distortion->visualize);
  EXPECT_EQ(distortion->fixDistance, 40);
  EXPECT_EQ(distortion->distance, 0.3f);
  EXPECT_EQ(distortion->size, 0.1f);
  EXPECT_EQ(distortion->distortionLevel, 5);
  EXPECT_EQ(distortion->distortionSize, 12);
  EXPECT_EQ(distortion->lightIntensity, 0.5f);
  EXPECT_TRUE(distortion->autoAnimatedNear);
  EXPECT_EQ(distortion->autoAnimatedNearSpeed, 2);
  // The two filters are all there is: the show adds nothing else.
  EXPECT_EQ(ScreenFilter::OfMainCamera().size(), 2u);
}

TEST_F(ScreenFX, OnlyTheFirstShowCountsUntilTheFiltersAreHidden) {
  const Ref<UIMgr> ui = UIMgr::Instance();
  // Leaves the flash out, so that a flash turning up after a later show would betray that the show
  // was not ignored.
  GameAccelScreenFXAsset onlyDistortion = Unusual();
  onlyDistortion.m_FlashWhiteFX.m_IsEnable = false;
  ui->ShowScreenFX(onlyDistortion);
  const Ref<DistortionFilter> first = Distortion();
  ASSERT_TRUE(first);
  EXPECT_FALSE(Flash());

  // Shown every frame of a hold, with other values: nothing is added or changed.
  GameAccelScreenFXAsset other = Unusual();
  other.m_DistortionFX.m_DistortionDistance = 0.9f;
  for (int frame = 0; frame < 3; ++frame) {
    ui->ShowScreenFX(other);
    driver.Step();
  }
  EXPECT_FALSE(Flash());
  EXPECT_EQ(CameraNode()->GetComponents<DistortionFilter>().size(), 1u);
  // Still the same component with its first distance of 0.3, so it was neither replaced nor
  // written to with 0.9.
  EXPECT_EQ(Distortion(), first);
  EXPECT_EQ(first->distance, 0.3f);

  ui->HideScreenFX();
  EXPECT_FALSE(ui->m_IsShowScreenFX);
  // The old reference turns empty without a frame in between, so the filter is destroyed at once
  // and not at the end of the frame.
  EXPECT_FALSE(first);
  EXPECT_FALSE(Distortion());
  // Hiding again with nothing shown changes nothing.
  ui->HideScreenFX();
  EXPECT_FALSE(ui->m_IsShowScreenFX);

  // The next show counts again, at once, in the same frame as the hide.
  ui->ShowScreenFX(other);
  EXPECT_TRUE(Flash());
  ASSERT_TRUE(Distortion());
  EXPECT_EQ(Distortion()->distance, 0.9f);
}

TEST_F(ScreenFX, AnAssetLeftAtItsDefaultsShowsNothing) {
  const GameAccelScreenFXAsset asset;
  EXPECT_FALSE(asset.m_FlashWhiteFX.m_IsEnable || asset.m_DistortionFX.m_IsEnable);
  UIMgr::Instance()->ShowScreenFX(asset);
  // The flag is set even though no filter was made, and that is what blocks the next show.
  EXPECT_TRUE(UIMgr::Instance()->m_IsShowScreenFX);
  EXPECT_TRUE(ScreenFilter::OfMainCamera().empty());
  // Nor does a later one with both enabled before a hide.
  UIMgr::Instance()->ShowScreenFX(Unusual());
  EXPECT_TRUE(ScreenFilter::OfMainCamera().empty());
}

TEST_F(ScreenFX, AFilterRefusesAShaderOfAnotherProgram) {
  GameAccelScreenFXAsset asset = Unusual();
  // With the distortion off, the flash is the only filter that can be refused, and it is handed
  // the distortion's shader.
  asset.m_DistortionFX.m_IsEnable = false;
  asset.m_FlashWhiteFX.m_FlashWhiteShader = asset.m_DistortionFX.m_DistortionShader;
  UIMgr::Instance()->ShowScreenFX(asset);
  // Set up after the show on purpose of order: the refusal is reported when the filters are
  // gathered below.
  const ExpectedError refused("runs the program FlashWhite, not Distortion3D");
  EXPECT_TRUE(ScreenFilter::OfMainCamera().empty());
  // Gathering a second time still leaves the filter out but does not report it again, hence a
  // count of 1 for two calls.
  EXPECT_TRUE(ScreenFilter::OfMainCamera().empty());
  EXPECT_EQ(refused.Count(), 1);
}

}  // namespace
