#pragma once
// The "Editor" screen, where galaxies are authored: the map with its minimap, the palette, the
// tool bar, the side panel and the question asked before changes would be lost. Only
// `starfold --editor [NAME]` opens it; it opens EditorSession::OpenName.
void BuildEditorScreen();
