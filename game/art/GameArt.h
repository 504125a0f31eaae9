#pragma once
// Registers every sprite the game paints in code with the engine's SpriteLibrary. Called once at
// start-up, before the first scene is built; calling it again replaces the registrations.
void RegisterGameArt();
