#include "screens/UIInGame.h"

void UIInGame::OnGameClear() { OnExit(); }
void UIInGame::OnCollectionStageClear() {}
