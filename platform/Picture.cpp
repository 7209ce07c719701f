/*
 * Loads drawings on demand and shares them by name. Named hands out copies that point to one
 * Shared in the toolkit's table, so equal names give equal pictures. Asking for the size or
 * emptiness runs Load first.
 */
#include "platform/Picture.h"

#include <QSvgRenderer>
#include <utility>

#include "platform/Files.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Toolkit.h"

namespace zentrova {
namespace {

QSizeF SizeOf(Picture::Shared* shared) {
    if (!shared) return {0, 0};
    shared->Load();
    return shared->Size;
}

}  // namespace

void Picture::Shared::Load() {
    if (Name.empty()) return;
    // Taking the name out makes later calls return at once, so a missing or invalid file is tried
    // only once.
    const Path file = Toolkit().Folder / "Lib" / "Pictures" / (std::exchange(Name, {}) + ".svg");
    if (!FileExists(file)) return;
    const auto drawing = std::make_shared<QSvgRenderer>(ToFileName(OnDisk(file)));
    if (!drawing->isValid()) return;
    Size = drawing->viewBoxF().size() * TwipsPerPixel;
    // The captured pointer keeps the renderer alive as long as Paint.
    Paint = [drawing](QPainter& painter, QRectF target) { drawing->render(&painter, target); };
}

// Keeps the last three sizes rendered and drops the oldest. Paint must be set, and the returned
// reference may not outlive the next call, which can move or erase the images.
const QImage& Picture::Shared::Image(QSize pixels) {
    constexpr std::size_t SizesKept = 3;
    for (const QImage& image : Images) {
        if (image.size() == pixels) return image;
    }
    if (Images.size() == SizesKept) Images.erase(Images.begin());
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Paint(painter, image.rect());
    }
    return Images.emplace_back(std::move(image));
}

Picture::Picture() = default;

Picture::Picture(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

Picture Picture::Named(std::string_view name) {
    if (name.empty()) return {};
    Picture& picture = Toolkit().Pictures[std::string(name)];
    if (!picture.shared_) picture.shared_ = std::make_shared<Shared>(Shared{std::string(name)});
    return picture;
}

bool Picture::IsEmpty() const {
    return SizeOf(Native()).isEmpty();
}

int Picture::Width() const {
    return Nearest(SizeOf(Native()).width());
}

int Picture::Height() const {
    return Nearest(SizeOf(Native()).height());
}

}  // namespace zentrova
