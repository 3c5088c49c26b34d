/*
 * Runs the phone popup: it opens on the desk page, plays the exit animation and grows pages out of
 * the icons tapped. Running zooms are kept in m_SeqL, so that recycling the popup can stop them.
 */
#include "phone/Pop_Phone.h"

#include "core/ExtendMethods.h"
#include "engine/animation/Animator.h"
#include "phone/Group_Language.h"
#include "phone/Group_MoreGame.h"
#include "phone/Group_PhoneDesk.h"
#include "phone/Group_Setting.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/UIButton.h"

REGISTER(Pop_Phone)

namespace {
constexpr float kZoomSeconds = 0.5f;
}

Ref<Pop_Phone> Pop_Phone::Open() { return PopMgr::Instance()->Open<Pop_Phone>(); }

void Pop_Phone::Init(const OpenData&) { SetOnClick(m_UIBtn_Close, Bind(this, &Pop_Phone::PlayExit)); }

void Pop_Phone::RefreshUI(const OpenData&) { m_Group_PhoneDesk->Init(this); }

void Pop_Phone::OnRecycled() {
  // The list is emptied before the kills, because their callbacks run outside code that could
  // touch it.
  for (const Tween& zoom : std::exchange(m_SeqL, {})) zoom.Kill();
}

void Pop_Phone::PlayExit() { m_Anim->Play("Phone_Animation_Exit"); }

void Pop_Phone::PlayShowTargetAnim(const Ref<Node>& startRT, const Ref<Node>& targetRT, Action<> onEnd) {
  const Ref<Pop_Mask> mask = Pop_Mask::Open();
  const Vector2 size = targetRT->Size(), pivot = targetRT->Pivot();
  const Vector3 position = targetRT->LocalPosition();
  // For a page of 400 by 800 with a centred pivot, an icon at (100, -200) gives the pivot (0.75,
  // 0.25). This must come before the scale is set to 0, which cannot be inverted.
  const Vector2 iconPivot = Vector2(targetRT->InverseTransformPoint(startRT->Position())) / size + 0.5f;
  targetRT->SetLocalScale(0);
  targetRT->SetPivot(iconPivot);
  // Makes up for the moved pivot, here by (100, -200), so the page at full size covers its old
  // rectangle.
  targetRT->SetLocalPosition(Vector2(position) + size * (iconPivot - pivot));

  std::erase_if(m_SeqL, [](const Tween& zoom) { return !zoom.IsActive(); });
  m_SeqL.push_back(Sequence::Create()
                       .Append(Tween::Scale(targetRT, 1, kZoomSeconds).SetEase(Ease::OutQuint))
                       .OnComplete(Bind(targetRT,
                                        [targetRT, pivot, position] {
                                          // Puts back the layout's own values, so the next zoom
                                          // measures from them.
                                          targetRT->SetPivot(pivot);
                                          targetRT->SetLocalPosition(position);
                                        }))
                       .OnKill([mask, onEnd] {
                         // Done on kill, not on completion, so a zoom cut short also frees the
                         // mask and reports its end.
                         if (mask && mask->IsActiveAndEnabled()) mask->Close();
                         onEnd();
                       }));
}
