/*
 * Keeps the litter on the floor in step with the saved number of pieces. Customers are counted up
 * to a random threshold, and reaching it raises the saved number; when OnGarbageAddArgs arrives,
 * the pieces still lacking are placed at random points. A tap and the cleaner both end in
 * OnCleanGarbage, which takes the piece off its point and lowers the saved number.
 */
#include "hall/scene/hall/Slot_ViewHall_Garbage.h"

#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/RandomPicks.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "engine/input/SceneSelectable.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallRules.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"
#include "progression/model/ActionCondDataHelper.h"
#include "ui/AnimatorEventCT.h"
#include "ui/audio/MAudioMgr.h"

REGISTER(Hall_Garbage)
REGISTER(Slot_ViewHall_Garbage_Point)
REGISTER(Slot_ViewHall_Garbage)

namespace {

constexpr const char* kLogTag = "Slot_ViewHall_Garbage";
constexpr float kGarbageSweepSeconds = 0.5f;
constexpr float kSweepHeight = 0.5f;
constexpr float kDropEffectSeconds = 1;
// Pieces at one point lie apart, so that each can be seen.
constexpr Vector2 kScatter{0.22f, 0.1f};

}  // namespace

void Hall_Garbage::OnCreated() {
  m_Selectable->onTap.Add(Bind(this, [this] { OnCleanGarbage(kGarbageSweepSeconds, true); }));
}

void Hall_Garbage::OnCleanGarbage(float delayDestroy, bool isShowFX) {
  // Destruction can be delayed, so a piece may be tapped again while it still lies there. The flag
  // lets only the first call through, so the saved number drops by 1 and not by 2.
  if (std::exchange(m_IsSelect, true)) return;
  // The piece leaves its point's list at once, not when its node goes, so PlaceMissingPieces does
  // not count one that is being swept.
  if (m_Point) m_Point->OnGarbageDestroy(this, isShowFX);
  GameDataMgr::_ViewHallUserData()->CleanGarbage(1);
  Destroy(node(), delayDestroy);
  ActionCondDataHelper::totalCleanGarbageCount.Add();
  MEventCentre::Broadcast(MEventType::OnCleanGarbage_NoArgs);
}

void Slot_ViewHall_Garbage_Point::SpawnGarbage(const Template& piece, int num) {
  for (int i = 0; piece && i < num; ++i) {
    const Ref<Node> made = piece.Instantiate(node());
    const float x = Random::Range(-kScatter.x, kScatter.x);
    const float y = Random::Range(-kScatter.y, kScatter.y);
    made->SetLocalPosition(Vector3(x, y, y));
    m_GarbageL.emplace_back(made->GetComponent<Hall_Garbage>())->Init(this);
  }
}

void Slot_ViewHall_Garbage_Point::OnGarbageDestroy(const Ref<Hall_Garbage>& piece, bool isShowFX) {
  std::erase(m_GarbageL, piece);
  if (!isShowFX) return;
  // The broom hangs from the point, so it does not vanish with the piece. Both have the same
  // parent, which is why the piece's local position can be used for it.
  const Ref<Node> broom = m_CleanFXPre.Instantiate(node());
  broom->SetLocalPosition(piece->node()->LocalPosition() + Vector3(0, kSweepHeight, 0));
  AnimatorEventCT::NewCT(broom->GetComponent<Animator>(), "SweepAnimation")
      ->SetAnimEvent([broom] { Destroy(broom); })
      ->Play();
  MAudioMgr::Instance()->PlaySound("SoundEffect_Whoosh");
}

void Slot_ViewHall_Garbage_Point::CleanerGarbage() {
  // New pieces are appended, so the front one has lain longest. The call comes back through
  // OnGarbageDestroy and erases the entry, so do not hold iterators into m_GarbageL across it.
  if (HaveGarbage()) m_GarbageL.front()->OnCleanGarbage(0, false);
}

void Slot_ViewHall_Garbage::Init() {
  ResetSpawnGarbageNeedCusCount();
  PlaceMissingPieces(false);
  CaluteOfflineSpawnGarbage();
}

void Slot_ViewHall_Garbage::OnEnabled() {
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnGarbageAddArgs,
                                                Bind(this, [this](auto&) { PlaceMissingPieces(true); }));
}

void Slot_ViewHall_Garbage::OnDisabled() { MEventCentre::RemoveListener(this); }

void Slot_ViewHall_Garbage::ResetSpawnGarbageNeedCusCount() {
  m_NeedCusSpawnGarbageCount = 0;
  // Cleared before the range is checked, so an unusable range does not leave an old threshold in
  // force.
  m_NeedCusSpawnGarbage.reset();
  const TextList& range = Tuning<HallTuning>()->PerCusGarbageRange;
  if (range.size() < 2) return Log::e(kLogTag, "PerCusGarbageRange needs two numbers");
  // If the range holds 3 and 5, the call is Range(3, 6), so that 5 itself can come up.
  m_NeedCusSpawnGarbage = Random::Range(LongAt(range, 0), LongAt(range, 1) + 1);
}

void Slot_ViewHall_Garbage::AddNeedCusSpawnGarbageCount(int count) {
  m_NeedCusSpawnGarbageCount += count;
  // With a threshold of 4, three customers do nothing and the fourth triggers a piece. An
  // overshooting count still triggers just one, and the surplus is dropped by the reset. Without a
  // threshold the count grows and nothing is spawned.
  if (!m_NeedCusSpawnGarbage || m_NeedCusSpawnGarbageCount < *m_NeedCusSpawnGarbage) return;
  TrySpawnGarbage();
  ResetSpawnGarbageNeedCusCount();
}

void Slot_ViewHall_Garbage::TrySpawnGarbage() {
  if (IsFirstTutorialComplete()) GameDataMgr::_ViewHallUserData()->AddGarbage(1);
}

void Slot_ViewHall_Garbage::CaluteOfflineSpawnGarbage() {
  const auto hall = GameDataMgr::_ViewHallUserData();
  int64_t pieces = 0;
  if (hall->lastSpawnGarbageTime() != 0) {
    if (Tuning<HallTuning>()->GarbageIntv.empty()) return Log::e(kLogTag, "GarbageIntv needs a number");
    const float interval = FloatAt(Tuning<HallTuning>()->GarbageIntv, 0);
    if (interval <= 0 || IsFirstTutorialComplete()) return;
    const float away = static_cast<float>(TimeHelper::GetServerTime() - hall->lastSpawnGarbageTime());
    const float limit = static_cast<float>(Tuning<HallTuning>()->GarbageOfflineLimit);
    pieces = static_cast<int64_t>(std::max(0.0f, std::min(away / interval, limit)));
  }
  hall->AddGarbage(pieces);
}

void Slot_ViewHall_Garbage::PlaceMissingPieces(bool isShowFX) {
  // With 7 pieces saved and two points holding 2 and 3, two more are made. Working from the
  // difference keeps a repeated event from adding extras; a result of zero or less places nothing
  // and removes nothing.
  int64_t missing = GameDataMgr::_ViewHallUserData()->garbageNum();
  for (const auto& point : m_Points) missing -= std::ssize(point->garbageL());
  for (; missing > 0 && !m_Points.empty(); --missing) {
    const auto point = _GetRandElement(m_Points);
    point->SpawnGarbage(_GetRandElement(m_GarbagePreL), 1);
    if (isShowFX) Destroy(m_GarbageFXPre.Instantiate(point->node()), kDropEffectSeconds);
  }
}
