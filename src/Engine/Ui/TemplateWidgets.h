#pragma once

namespace Qavo {

class SceneObject;
class TemplateElement;

/// Gives `object` the widgets that the element's kind stands for. Returns the parent for the element's children.
SceneObject& ReadWidget(TemplateElement& element, SceneObject& object);

} // namespace Qavo
