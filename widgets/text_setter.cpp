/*
 * Writes text and size to a target, without checking the language itself; null comes back as null.
 */
#include "widgets/text_setter.h"

namespace fern::ui {

platform::Text* TextSetter::Apply(platform::Text* target) const {
    if (!target) return target;
    target->SetText(text);
    if (fontSize >= 1) target->SetFontSize(fontSize);
    return target;
}

}  // namespace fern::ui
