#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

// A number label that can jump to a value or count towards it.
class Score : public Engine::Component {
public:
    static constexpr int DefaultNumber = 0;
    static constexpr float CountSeconds = 0.5f;
    static constexpr float SwellScale = 1.3f;
    static constexpr float SwellSeconds = 0.25f;

    // Editor-set: the label that shows the number.
    Engine::Ref<Engine::Label> textMesh;

    int Number() const { return number; }
    void SetNumber(int value) { number = value; }

    // The label shows Number in decimal digits.
    void Refresh();
    void Add(int num);
    void Replace(int num);
    // Counts the label from Number to destinationNum in half a second, and
    // swells and settles the label meanwhile when asked. Earlier animations
    // on the label go on.
    void PlayGraduallyChangeAnimation(int destinationNum, bool isScaleAnim);

protected:
    void Awake() override;

private:
    int number = DefaultNumber;
};
