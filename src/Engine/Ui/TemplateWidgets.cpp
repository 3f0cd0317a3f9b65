/*
 * Puts on an object the widgets that its element's kind calls for, configured from the element's
 * attributes. ReadWidget looks the kind up in a table and runs its reader; the controls share the
 * readers for ground, text and padding. A reader asks only for attributes that matter in the case
 * at hand, and this decides which ones RejectUnreadAttributes later accepts. The returned object
 * is where the element's own children belong.
 */
#include "Engine/Ui/TemplateWidgets.h"

#include "Engine/Numbers.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TemplateElement.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"

namespace Qavo {
namespace {

// Choice casts a word's position to the enum, so the words in these tables must keep the order of
// the enum's members.
constexpr std::string_view ImageTypes[] = {"simple", "sliced", "filled"};
constexpr std::string_view Overflows[] = {"shrink", "visible", "truncate"};
// Three rows of three, as in TextAlign: "center" is at position 4, which is TextAlign::Center.
constexpr std::string_view Aligns[] = {"top-left", "top",         "top-right", "left",        "center",
                                       "right",    "bottom-left", "bottom",    "bottom-right"};

void ReadImage(TemplateElement& element, SceneObject& object) {
    Image& image = object.Add<Image>();
    // An empty or absent name leaves an image without a sprite, which shows its tint alone. A name
    // that leads to no sprite fails the template.
    if (const std::string name = element.String("sprite").value_or(""); !name.empty()) {
        image.SetSprite(Resources::LoadSprite("UI/Gui/" + name));
        if (!image.GetSprite())
            element.Fail("there is no sprite \"" + name + '"');
    }
    // An absent attribute sets its default here, so the outcome does not depend on the defaults of
    // Image.
    image.SetColor(element.ColorOf("tint").value_or(White))
        .SetType(element.Choice("type", ImageTypes, ImageType::Sliced))
        .SetFillAmount(element.Number("fill").value_or(1))
        .SetKeepsAspect(element.Flag("keep-aspect"))
        .SetCovers(element.Flag("cover"))
        .SetBlocksPointer(element.Flag("blocks"));
}

/// A control has a ground only when it names a sprite or a tint.
void ReadGround(TemplateElement& element, SceneObject& object) {
    const bool hasSprite = !element.String("sprite").value_or("").empty();
    // Without a ground ReadImage does not run, so attributes such as type or fill go unasked and
    // are refused on the element.
    if (hasSprite || element.String("tint"))
        ReadImage(element, object);
}

void ReadText(TemplateElement& element, SceneObject& object) {
    Text& text = object.Add<Text>();
    // The font size falls back to the one the new Text starts with; the other settings have their
    // defaults here.
    text.SetText(element.String("text").value_or(""))
        .SetFontSize(element.Number("font-size").value_or(text.FontSize()))
        .SetColor(element.ColorOf("color").value_or(White))
        .SetBold(element.Flag("bold"))
        .SetAlign(element.Choice("align", Aligns, TextAlign::Center))
        .SetRichText(element.Flag("rich", true))
        .SetWraps(element.Flag("wrap", true))
        .SetOverflow(element.Choice("overflow", Overflows, TextOverflow::Shrink))
        .SetSmallestSize(element.Number("min-font-size").value_or(0))
        .SetBalanced(element.Flag("balance"))
        .SetLineSpacing(element.Number("line-spacing").value_or(1))
        .SetOutline(element.Number("outline").value_or(0));
}

/// Insets `object` by the element's padding: left, top, right, bottom.
void ReadPadding(TemplateElement& element, SceneObject& object) {
    if (const auto padding = element.Numbers("padding", 4))
        object.SetOffsets({(*padding)[0], (*padding)[3]}, {-(*padding)[2], -(*padding)[1]});
}

// Shared by the controls that consist of an optional ground, the control itself and an optional
// label in a child object.
template <class Kind>
void ReadLabelledControl(TemplateElement& element, SceneObject& object) {
    ReadGround(element, object);
    Kind& control = object.Add<Kind>();
    control.SetInteractable(element.Flag("interactable", true));
    control.SetShowsPress(element.Flag("shows-press", true));
    // Presence counts, not content: text="" still creates a label that can be filled at run time.
    // Without the attribute there is no label, and attributes such as font-size are refused.
    if (!element.String("text"))
        return;
    SceneObject& label = object.CreateChild(element.String("label").value_or("Label"));
    ReadPadding(element, label);
    ReadText(element, label);
}

void ReadInput(TemplateElement& element, SceneObject& object) {
    ReadGround(element, object);
    // Build must come before the alignment below, which looks up the Placeholder and Text objects
    // by name and relies on finding both.
    InputField& field = InputField::Build(object, element.Number("font-size").value_or(32));
    field.SetPlaceholder(element.String("placeholder").value_or(""));
    field.SetCharacterLimit(RoundToInt(element.Number("limit").value_or(0)));
    field.SetIntegerOnly(element.Flag("integer"));
    field.SetMultiLine(element.Flag("multi-line"));
    // Asked first so that both texts keep the alignment they were built with when the template
    // names none. The fallback in Choice therefore never applies.
    if (element.String("align"))
        for (const char* const name : {"Placeholder", "Text"})
            object.Find<Text>(name)->SetAlign(element.Choice("align", Aligns, TextAlign::Left));
}

void ReadScroll(TemplateElement& element, SceneObject& object) {
    ReadGround(element, object);
    ScrollView& view = ScrollView::Build(object, element.String("content").value_or("Content"));
    // The padding insets the viewport and not the object, so the ground still fills the whole
    // control.
    ReadPadding(element, view.Viewport());
    view.SetElastic(element.Flag("elastic", true));
    view.SetContentHeight(element.Number("content-height").value_or(0));
}

} // namespace

SceneObject& ReadWidget(TemplateElement& element, SceneObject& object) {
    // The table's words are the element names a template may use. Node adds no widget and serves
    // as a bare container.
    constexpr std::pair<std::string_view, void (*)(TemplateElement&, SceneObject&)> Kinds[] = {
        {"Node", [](TemplateElement&, SceneObject&) {}},
        {"Image", ReadImage},
        {"Text", ReadText},
        {"Button", ReadLabelledControl<Button>},
        {"Toggle", ReadLabelledControl<Toggle>},
        {"Slider", ReadLabelledControl<Slider>},
        {"Input", ReadInput},
        {"Scroll", ReadScroll},
    };
    for (const auto& [kind, read] : Kinds) {
        if (kind != element.Kind())
            continue;
        read(element, object);
        const ScrollView* const view = object.Get<ScrollView>();
        // Children of a scroll view go into its content so that they scroll along; for the other
        // kinds they go on the object itself.
        return view ? view->Content() : object;
    }
    // Fail does not return, so no value is needed after it.
    element.Fail("there is no such element");
}

} // namespace Qavo
