/*
 * Keeps the labels in step with the degree, its sign and the scale whose signs are on offer. The
 * arrows change only what is shown; the book is written when either label is clicked. ShowDegree
 * brings back the stored sign and so drops an offer that was not clicked.
 */
#include "scales/MartyriaPicker.h"

#include "common/Text.h"

namespace zentrova::scales {

MartyriaPicker::MartyriaPicker(const ScalesControls& controls, ScaleBook& book) : controls_(controls), book_(book) {
    controls.Spin(Arrows::Signs).SpinUp += [this] { Offer(true); };
    controls.Spin(Arrows::Signs).SpinDown += [this] { Offer(false); };
    for (const Label label : {Label::Sign, Label::Letter}) {
        controls.Lab(label).Click += [this] { book_.SetMartyria(degree_, sign_); };
    }
}

void MartyriaPicker::ShowSignScale() {
    SetGenos(book_.SignScale());
}

void MartyriaPicker::ShowDegree(int degree) {
    degree_ = degree;
    controls_.Lab(Label::Letter).SetCaption(GlyphText(MartyriaLetter(degree)));
    ShowSign(book_.Current().Martyriai[degree]);
}

void MartyriaPicker::Offer(bool upward) {
    // The scale must change first, because the sign is looked up with genos_.
    SetGenos(NextSignScale(genos_, upward));
    ShowSign(MartyriaSign(genos_, degree_));
}

void MartyriaPicker::ShowSign(int sign) {
    sign_ = sign;
    controls_.Lab(Label::Sign).SetCaption(GlyphText(sign));
}

void MartyriaPicker::SetGenos(int scale) {
    genos_ = scale;
    controls_.Lab(Label::SignScale).SetCaption(book_.Name(scale));
}

}  // namespace zentrova::scales
