/*
 * Fades the colour, or one float property, of an object's renderers and of a flying text over
 * time. Fade, Flash and Blink all go through Start, which resets the state, finds the renderers
 * and switches the component on; OnFrame then moves the clock, writes the colours and hands over
 * to EndHalf when the time is up. A fade runs either from one common start colour or from the
 * colours that each sprite and material had, stored in a list at the start. Storing, fading and
 * restoring must walk that list in the same order.
 */
#include "framework/events/movers/color_fader.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/pointer/flying_text.h"

namespace QarnFramework {

QARN_CLASS(ColorFader, Component) {
    QARN_STORED(inPause);
    QARN_MEANS(inPause,
               "The fade goes on in real time while the game is paused; off, it waits while the game is paused and "
               "follows the game's time.");
    QARN_HOLDS(linkedTime, settings, rendererComponent, childRenderers, displayText);
}

QARN_CLASS(EventFader, ColorFader) {}

QARN_CLASS(TargetBlinker, ColorFader) {}

QARN_CLASS(NoFlashComponent, Component) {}

namespace {

const std::string kColorProperty = "_Color";

}  // namespace

// Starting and stopping

void ColorFader::Fade(Ref<FadeColorSettings> fade, bool children, bool shared, const std::string& property,
                      bool floatMode) {
    Start(fade, children, shared, property, floatMode, fade->time);
}

void ColorFader::Flash(Ref<FadeColorSettings> fade, bool children, bool shared, const std::string& property,
                       bool floatMode) {
    // A flash goes there and back, so each way gets half of the time: a setting of 1 second gives
    // 0.5 out and 0.5 back.
    Start(fade, children, shared, property, floatMode, fade->time * 0.5F);
    // Set after Start, whose call of Clear would switch it off again.
    flash = true;
}

void ColorFader::Blink(Ref<FadeColorSettings> fade, bool children) {
    // Unlike a flash, a blink spends the full time on each way, and it repeats until StopBlink.
    Start(fade, children, /*shared=*/false, kColorProperty, /*floatMode=*/false, fade->time);
    flash = true;
    blink = true;
}

void ColorFader::Start(Ref<FadeColorSettings> fade, bool children, bool shared, const std::string& property,
                       bool floatMode, float duration) {
    // Has to be set before Clear, which looks up either the children's renderers or the object's
    // own one by this flag. The other options are set after it, since Clear puts them back to
    // their defaults.
    fadeChildren = children;
    Clear(true);
    settings = fade;
    start = Color::White();
    settings->GetStart(start);
    time = 0;
    time2 = duration;
    materialProperty = property;
    useShared = shared;
    isFloat = floatMode;
    if (settings->fromCurrent) {
        // StoreCurrentColors keeps a list that exists, so without this a restarted fade would
        // begin from the colours of the fade before. The property, sharing and float options must
        // be set by now, because they decide which values are read.
        currentColors.reset();
        StoreCurrentColors();
        useCurrent = true;
    } else if (displayText) {
        displayTextStart = start;
    }
    fading = true;
    SetEnabled(true);
}

void ColorFader::StopBlink() {
    if (!blink) {
        return;
    }
    if (useCurrent) {
        // The end of a way back is the stored start, so one step at the full time puts the colours
        // back, wherever in the blink it was stopped.
        reverting = true;
        time = time2;
        FadeFromStored();
    } else {
        color = start;
        ApplyColor();
    }
    Clear(false);
}

void ColorFader::Clear(bool initRenderers) {
    useShared = isFloat = useCurrent = fading = flash = blink = reverting = false;
    // The default property is also the one that lets sprites be coloured directly, see IsSprite.
    materialProperty = kColorProperty;
    if (!initRenderers) {
        return;
    }
    if (!renderersInitialized) {
        LookUpRenderers();
    }
    if (displayText) {
        displayTextStart = displayText->Color();
    }
}

void ColorFader::OneTimeInit() {
    // Looks up both the children's renderers and the object's own, so later starts may use either.
    // From then on Clear skips its lookup, and renderers added afterwards are not picked up;
    // without this call each start looks them up anew.
    if (renderersInitialized) {
        return;
    }
    childRenderers = ComponentHelper::GetAllInChildren<Renderer>({Object()});
    rendererComponent = Object()->GetComponent<Renderer>();
    displayText = ComponentHelper::GetInChildren<FlyingText>(GetTransform()->Root()->Object());
    renderersInitialized = true;
}

void ColorFader::LookUpRenderers() {
    if (fadeChildren) {
        childRenderers = ComponentHelper::GetAllInChildren<Renderer>({Object()});
    } else {
        rendererComponent = Object()->GetComponent<Renderer>();
    }
    displayText = ComponentHelper::GetInChildren<FlyingText>(GetTransform()->Root()->Object());
}

// Halts a fade or lets it go on from where it was, as the clock and the colours stay untouched.
void ColorFader::IsFading(bool fade) {
    fading = fade;
    SetEnabled(fade);
}

// Each frame

void ColorFader::OnFrame() {
    if (!fading || (!inPause && Qarn::Game()->Paused())) {
        return;
    }
    if (linkedTime) {
        // With a linked time the fader adds nothing to its own clock; the link is handed the time
        // and the direction instead, which lets several faders run in step.
        linkedTime(time, reverting);
    } else {
        time += inPause ? Qarn::Core()->GUITimeDelta() : Qarn::Game()->DeltaTime();
    }
    if (useCurrent) {
        FadeFromStored();
    } else {
        FadeStep(color, start);
        ApplyColor();
    }
    if (time >= time2) {
        EndHalf();
    }
}

void ColorFader::EndHalf() {
    // A set `flash` means that the way back is still to come. A blink of 1 second goes out until
    // 1, back until 2, and then raises `flash` again for the next round. A plain flash ends after
    // its way back, and a plain fade ends here the first time.
    if (flash) {
        time = 0;
        reverting = true;
        flash = false;
    } else if (blink) {
        reverting = false;
        time = 0;
        flash = true;
    } else {
        currentColors.reset();
        fading = false;
        SetEnabled(false);
    }
}

void ColorFader::FadeStep(Color& faded, Color from) {
    if (reverting) {
        settings->RevertFade(faded, from, time, time2);
    } else {
        settings->Fade(faded, from, time, time2);
    }
}

void ColorFader::FadeFromStored() {
    currentIndex = 0;
    if (displayText) {
        Color text = displayText->Color();
        FadeStep(text, displayTextStart);
        displayText->SetColor(text);
    }
    // The list is there whenever this runs, since `useCurrent` is set only after the colours were
    // stored.
    const auto& stored = *currentColors;
    for (auto renderer : Renderers()) {
        if (IsSprite(renderer)) {
            // More sprites or materials than were stored leaves the extra ones unchanged instead
            // of reading past the end.
            if (currentIndex >= stored.Count()) {
                return;
            }
            auto sprite = As<SpriteRenderer>(renderer);
            FadeStep(sprite->color, stored[currentIndex++]);
            continue;
        }
        for (auto material : Materials(renderer)) {
            if (!material->HasProperty(materialProperty)) {
                continue;
            }
            if (currentIndex >= stored.Count()) {
                return;
            }
            if (isFloat) {
                // A float travels in the alpha of a colour, so the same fade code serves both
                // kinds.
                Color value(0, 0, 0, material->GetFloat(materialProperty));
                FadeStep(value, stored[currentIndex++]);
                material->SetFloat(materialProperty, value.a);
            } else {
                Color value = material->GetColor(materialProperty);
                FadeStep(value, stored[currentIndex++]);
                material->SetColor(materialProperty, value);
            }
        }
    }
}

void ColorFader::ApplyColor() {
    if (displayText) {
        Color text = displayText->Color();
        TakeChannels(text);
        displayText->SetColor(text);
    }
    for (auto renderer : Renderers()) {
        if (IsSprite(renderer)) {
            TakeChannels(As<SpriteRenderer>(renderer)->color);
            continue;
        }
        for (auto material : Materials(renderer)) {
            if (!material->HasProperty(materialProperty)) {
                continue;
            }
            if (isFloat) {
                material->SetFloat(materialProperty, color.a);
            } else {
                Color value = material->GetColor(materialProperty);
                TakeChannels(value);
                material->SetColor(materialProperty, value);
            }
        }
    }
}

void ColorFader::TakeChannels(Color& target) {
    // Channels that the settings leave out keep the target's own value: with only alpha on, a red
    // sprite stays red while it fades out.
    if (settings->red) {
        target.r = color.r;
    }
    if (settings->green) {
        target.g = color.g;
    }
    if (settings->blue) {
        target.b = color.b;
    }
    if (settings->alpha) {
        target.a = color.a;
    }
}

// Renderers and their colours

List<Ref<Renderer>> ColorFader::Renderers() {
    if (fadeChildren) {
        auto renderers = childRenderers;
        // Children destroyed since the lookup are left out.
        renderers.RemoveIf([](const Ref<Renderer>& renderer) { return !renderer; });
        return renderers;
    }
    return rendererComponent ? List<Ref<Renderer>>{rendererComponent} : List<Ref<Renderer>>();
}

const List<Ref<Material>>& ColorFader::Materials(Ref<Renderer> renderer) {
    // A change to a shared material shows on all renderers that use it, a change to an own one
    // just here.
    return useShared ? renderer->SharedMaterials() : renderer->OwnMaterials();
}

bool ColorFader::IsSprite(Ref<Renderer> renderer) {
    // A sprite has its colour on the renderer itself. For another property or a float, its
    // materials are used as for other renderers.
    return Is<SpriteRenderer>(renderer) && materialProperty == kColorProperty && !isFloat;
}

void ColorFader::StoreCurrentColors() {
    if (currentColors) {
        return;
    }
    currentColors.emplace();
    for (auto renderer : Renderers()) {
        if (IsSprite(renderer)) {
            currentColors->Add(As<SpriteRenderer>(renderer)->color);
            continue;
        }
        for (auto material : Materials(renderer)) {
            if (!material->HasProperty(materialProperty)) {
                continue;
            }
            // One entry for each material that has the property, and one for each sprite. A sprite
            // followed by a renderer with two materials, one of them lacking the property, gives
            // two entries.
            currentColors->Add(isFloat ? Color(0, 0, 0, material->GetFloat(materialProperty))
                                       : material->GetColor(materialProperty));
        }
    }
}

void ColorFader::RestoreCurrentColors() {
    // Nothing is left to restore once a fade has run to its end, because EndHalf drops the list.
    if (!currentColors) {
        return;
    }
    const auto& stored = *currentColors;
    int index = 0;
    for (auto renderer : Renderers()) {
        if (IsSprite(renderer)) {
            if (index >= stored.Count()) {
                return;
            }
            As<SpriteRenderer>(renderer)->color = stored[index++];
            continue;
        }
        for (auto material : Materials(renderer)) {
            if (!material->HasProperty(materialProperty)) {
                continue;
            }
            if (index >= stored.Count()) {
                return;
            }
            if (isFloat) {
                material->SetFloat(materialProperty, stored[index++].a);
            } else {
                material->SetColor(materialProperty, stored[index++]);
            }
        }
    }
}

void TargetBlinker::OnWake() {
    // Makes the blinking run on the GUI's time, so it goes on while the game is paused.
    inPause = true;
}

}  // namespace QarnFramework
