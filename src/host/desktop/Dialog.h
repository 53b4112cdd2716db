// The desktop's own dialogs, which stand where a phone would show one of the system's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/ui/Popup.h"

namespace tarvel {

class Dialog : public Popup {
public:
    struct Row {
        std::string name;
        std::string value;
    };

    static Dialog* question(const std::string& title, const std::string& text, std::function<void()> onYes);
    static Dialog* notice(const std::string& title, const std::string& text);
    /// Has room for eight rows.
    static Dialog* table(const std::string& title, const std::vector<Row>& rows);

    Dialog();

    /// Puts it over the running scene. While one dialog is open no other opens.
    void show();

private:
    void addFrame(std::string_view picture, const std::string& title);
    void addText(const std::string& text, Vec2 position, float size, float anchorX, Color color);
    void addButton(const std::string& frame, float x, std::function<void()> action);
    template <class T>
    T* addOnTop(T* node, Vec2 position);

    float halfHeight_ = 0;
};

}  // namespace tarvel
