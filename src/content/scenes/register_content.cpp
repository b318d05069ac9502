#include "content/scenes/register_content.h"

#include "content/scenes/demo_scene.h"
#include "platform/harness/scene_builders.h"

namespace qb {

void RegisterContent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterDemoTemplates();
    SceneBuilders::Register("demo", BuildDemoScene);
}

}  // namespace qb
