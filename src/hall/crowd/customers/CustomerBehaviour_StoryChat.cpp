/*
 * Walks the customer to the street's story point and, on arrival, sets up a tap area and a points
 * bubble that both lead to OnClickBubble. That starts the story and disposes of the customer;
 * without a street the customer is disposed of at once.
 */
#include "hall/crowd/customers/CustomerBehaviour_StoryChat.h"

#include "characters/nodes/CharacterMoveSpeedHelper.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "progression/model/ProgressionService.h"

REGISTER(CustomerBehaviour_StoryChat)

void CustomerBehaviour_StoryChat::OnEnter() {
  const auto street = Slot_ViewMain_SpawnCharacter::Find();
  if (!street) return m_Customer->Dispose();
  m_Customer->SetBaseMoveSpeed(CharacterMoveSpeedHelper::GetStoryChatBaseMoveSpeed());
  m_Customer->AddDestination(street->storyPoint()->Position(), Bind(this, &Self::OnArrived));
}

void CustomerBehaviour_StoryChat::OnArrived() {
  m_Customer->AddTapArea(Bind(this, &Self::OnClickBubble));
  m_Customer->bubblesNode()->ShowPointsBubble(Bind(this, &Self::OnClickBubble));
}

void CustomerBehaviour_StoryChat::OnClickBubble() {
  m_Customer->HideCusBubble();
  // The story's id is read through m_Customer, so this has to come before Dispose.
  ProgressionService::PlayStory(m_Customer->customerArgs->GetBehavData(CustomerArgs::m_StoryCfgId));
  m_Customer->Dispose();
}
