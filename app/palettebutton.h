#pragma once

#include "tiletable.h"

#include <QAbstractButton>

#include <functional>

namespace glimbo {

// One picture of the editor's palette. The selected one is framed, as in any editor's palette.
class PaletteButton : public QAbstractButton
{
    Q_OBJECT
public:
    // image gives the picture to show now (Pic1 follows the player's facing).
    PaletteButton(TileCode code, std::function<TileImage()> image, QWidget *parent = nullptr);
    TileCode code() const { return m_code; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TileCode m_code;
    std::function<TileImage()> m_image;
    bool m_selected = false;
};

} // namespace glimbo
