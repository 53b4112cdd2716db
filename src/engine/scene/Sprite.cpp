/*
 * Looks pictures up in the shared cache, by frame name or by file path, and draws the one it
 * holds. The setters meet in setPicture(), which keeps the content size in step with the picture.
 */
#include "engine/scene/Sprite.h"

#include "engine/app/Services.h"
#include "engine/render/Canvas.h"
#include "engine/render/PictureCache.h"

namespace tarvel {

Sprite* Sprite::fromFrame(std::string_view name) {
    auto* sprite = make<Sprite>();
    sprite->setFrame(name);
    return sprite;
}

Sprite* Sprite::fromFile(std::string_view path) {
    auto* sprite = make<Sprite>();
    sprite->setFile(path);
    return sprite;
}

bool Sprite::setFrame(std::string_view name) {
    setPicture(pictures().frame(name));
    return picture_ != nullptr;
}

bool Sprite::setFile(std::string_view path) {
    setPicture(pictures().file(path));
    return picture_ != nullptr;
}

// A null picture is allowed: the size falls back to the default one and draw() does nothing.
void Sprite::setPicture(std::shared_ptr<const Picture> picture) {
    picture_ = std::move(picture);
    setContentSize(picture_ ? picture_->size : Size());
}

std::string_view Sprite::frameName() const {
    // The view points into the picture's own name, so it must not outlive the picture.
    return picture_ && !picture_->isFile ? picture_->name : std::string_view();
}

std::string_view Sprite::fileName() const {
    return picture_ && picture_->isFile ? picture_->name : std::string_view();
}

void Sprite::draw(Canvas& canvas) const {
    if (picture_) canvas.drawPicture(*picture_, picture_->area, paint());
}

}  // namespace tarvel
