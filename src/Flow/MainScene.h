#pragma once

namespace Qavo {

/// Lets the scene and the templates name the game's components. Loading the scene does it too.
void RegisterSceneComponents();

/// Makes the game's components known to the templates and loads "Scenes/Main". Throws when the scene is bad.
void LoadMainScene();

} // namespace Qavo
