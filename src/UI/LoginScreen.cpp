/*
 * Covers the screen with a login button and waits for a tap. Open builds the host canvas and the
 * message and has to run first, because AskForTap and Tell use both unchecked. Each AskForTap adds
 * its own mask and removes it after the tap, while the message stays until Close destroys the
 * host.
 */
#include "UI/LoginScreen.h"

#include "Core/EventCenter.h"
#include "Engine/Resources.h"
#include "Engine/Strings.h"
#include "UI/SortingOrders.h"
#include "UI/UiBuild.h"
#include "UI/UiModalCanvas.h"

namespace Qavo {
namespace {

constexpr LayoutRect ButtonRect = Anchors(0.08f, 0.38f, 0.92f, 0.52f);
// Ends at 0.36, just short of the button's band from 0.38 to 0.52, so message and button don't
// overlap.
constexpr LayoutRect MessageRect = Anchors(0.08f, 0.26f, 0.92f, 0.36f);
constexpr Color MaskColor{0, 0, 0, 1};
constexpr Color FallbackButtonColor{0.16f, 0.25f, 0.12f, 0.95f};
constexpr Color TextColor{0.9f, 0.88f, 0.85f};
constexpr float PressedScale = 0.94f;
constexpr float PressedSeconds = 0.1f;

std::shared_ptr<const Sprite> LoadOfficialLoginButtonSprite(const std::string& resource) {
    // A blank name gives no sprite, which leads to the plain button with a text label.
    return IsBlank(resource) ? nullptr : Resources::LoadSprite(resource);
}

Button& CreateOfficialLoginButtonUi(SceneObject& mask, const std::shared_ptr<const Sprite>& sprite) {
    SceneObject& button =
        mask.CreateChild(sprite ? "TapTapOfficialLoginButton" : "TapTapFallbackLoginButton", ButtonRect);
    if (sprite) {
        button.Add<Image>().SetSprite(sprite).SetType(ImageType::Simple).SetKeepsAspect(true);
    } else {
        button.Add<Image>().SetColor(FallbackButtonColor);
        UiBuild::Label(button, "L", {}, "TapTap 登录", 26, TextColor);
    }
    return button.Add<Button>();
}

} // namespace

void LoginScreen::Open() {
    _host = &Owner().CreateChild("TapTapLoginHostCanvas");
    UiModalCanvas::ApplyModalSorting(*_host, SortingOrders::Login);

    // The message outlives each mask, and must be seen above the next one.
    SceneObject& message = _host->CreateChild("LoginMessage", MessageRect);
    message.Add<Canvas>().SetSortingOrder(SortingOrders::LoginMessage);
    _message = &message.Add<Text>().SetFontSize(34).SetColor(TextColor).SetAlign(TextAlign::Top);
}

Routine LoginScreen::AskForTap(std::string buttonResource) {
    SceneObject& mask = UiBuild::Ground(*_host, "TapTapOfficialLoginMask", {}, MaskColor).Owner();
    Button& button = CreateOfficialLoginButtonUi(mask, LoadOfficialLoginButtonSprite(buttonResource));
    button.OnClick.Connect(*this, [this] { _wasTapped = true; });
    // The flag is a member and still true from an earlier tap, so without this reset a second call
    // would not wait at all.
    for (_wasTapped = false; !_wasTapped;)
        co_await NextFrame();

    Tell("正在启动 TapTap…");
    button.Owner().SetScale({PressedScale, PressedScale});
    // Counts real time, so the pressed look ends even if game time stands still. The mask goes
    // only afterwards, or the press would not be seen.
    co_await RealSeconds(PressedSeconds);
    mask.Destroy();
}

// Also publishes the message as a float tip, for subscribers outside this screen.
void LoginScreen::Tell(const std::string& message) {
    _message->SetText(message);
    EventCenter::Publish(Events::FloatTip, message);
}

void LoginScreen::Close() {
    Destroy(_host);
}

} // namespace Qavo
