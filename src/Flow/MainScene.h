#pragma once

namespace Qavo {

/// Makes the game's components known to the templates and loads "Scenes/Main". Throws when the scene is bad.
void LoadMainScene();

} // namespace Qavo
