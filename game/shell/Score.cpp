/*
 * Keeps an integer and writes it to a label, either at once or through a tween that steps the
 * stored number itself. Number therefore returns in-between values while a count is running.
 */
#include "game/shell/Score.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/render/ComponentTween.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/RequireLinks.h"

void Score::Awake() {
    RequireLink(textMesh, "Score", "textMesh");
    Refresh();
}

void Score::Refresh() { textMesh->SetText(std::to_string(number)); }

// Add(1) at INT_MAX leaves the number at INT_MAX.
void Score::Add(int num) {
    // Summed wide so that no amount can wrap the number round.
    number = static_cast<int>(std::clamp<long long>(static_cast<long long>(number) + num, INT_MIN, INT_MAX));
    Refresh();
}

void Score::Replace(int num) {
    number = num;
    Refresh();
}

void Score::PlayGraduallyChangeAnimation(int destinationNum, bool isScaleAnim) {
    // Both tweens target this label, so they stop before touching it once it is destroyed.
    auto count = Engine::ComponentTween(*this, &Score::Number, &Score::SetNumber, destinationNum, CountSeconds)
                     .OnUpdate([this] { Refresh(); });
    auto sequence = Engine::Sequence::Create().Append(count);
    if (isScaleAnim) {
        // The swell runs beside the count and starts the settling tween when it completes. At 0.25
        // seconds each, the two together last as long as the 0.5 second count. The object is
        // tested first because it may be gone by then.
        Engine::Ref<Engine::SceneObject> labelObject(&Object());
        auto swell = Engine::TransformTweens::Scale(GetTransform(), SwellScale, SwellSeconds);
        swell.OnComplete([labelObject] {
            if (labelObject) Engine::TransformTweens::Scale(labelObject->GetTransform(), 1.f, SwellSeconds);
        });
        sequence.Join(swell);
    }
    sequence.Play();
}
