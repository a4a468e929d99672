#pragma once
// The galaxy controller's call into the autosave on "/GalaxySaveAndLoad", which lands with the
// loader; it does nothing while the loader is not in the build.

namespace OptionalParts {

void SaveGalaxy();

} // namespace OptionalParts
