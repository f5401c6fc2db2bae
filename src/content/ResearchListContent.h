#pragma once

namespace engine {
class GameObject;
}

// The research list's two hidden templates under `parent` (the list's
// content): child 0 the tier header, child 1 the research item, laid out
// with the child positions the research list fills in.
void BuildResearchList(engine::GameObject* parent);
