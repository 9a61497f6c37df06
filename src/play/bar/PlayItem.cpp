#include "play/bar/PlayItem.h"

void PlayItem::Init() {}
void PlayItem::UpdateItem(bool) {}
void PlayItem::StopTimer() {}
void PlayItem::Release() {}
void PlayItem::PlaySelectParticle() {}
void PlayItem::OnItemChange(const std::string&, int) {}
