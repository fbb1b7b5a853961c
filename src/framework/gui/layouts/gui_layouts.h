#pragma once

#include "framework/gui/layouts/gui_base_layout.h"
#include "framework/gui/layouts/gui_layout_alignment.h"
#include "framework/gui/layouts/gui_layout_settings.h"

namespace QarnFramework {

/// Boxes in one line, across or down.
class GUIListLayout : public GUIBaseLayout {
    QARN_DECLARE(GUIListLayout);

public:
    GUIListLayout(Ref<UI::GUIListLayoutSettings> settings, Rect bounds);

protected:
    void PlaceAll() override;

private:
    Ref<UI::GUIListLayoutSettings> settings;
};

/// Boxes around a centre, clockwise unless inverted.
class GUICircleLayout : public GUIBaseLayout {
    QARN_DECLARE(GUICircleLayout);

public:
    GUICircleLayout(Ref<UI::GUICircleLayoutSettings> settings, Rect bounds);

protected:
    void PlaceAll() override;

private:
    float StepAngle(int count) const;

    Ref<UI::GUICircleLayoutSettings> settings;
};

/// Each box shifted from the one before it.
class GUIOffsetLayout : public GUIBaseLayout {
    QARN_DECLARE(GUIOffsetLayout);

public:
    GUIOffsetLayout(Ref<UI::GUIOffsetLayoutSettings> settings, Rect bounds);

protected:
    void PlaceAll() override;

private:
    Vector2 Step(IGUILayoutContent& item) const;

    Ref<UI::GUIOffsetLayoutSettings> settings;
};

/// Boxes sorted into rows or columns, which are then placed as a whole.
class GUIGroupLayout : public GUIBaseLayout {
    QARN_DECLARE(GUIGroupLayout);

public:
    void ContentChanged() override;

protected:
    GUIGroupLayout(Ref<UI::GUIGroupLayoutSettings> settings, Rect bounds);

    void PlaceAll() override;

    virtual Ref<GUILayoutBaseAlignment> NewGroup() const = 0;
    /// Whether content i goes into group i modulo the fill count, instead of filling one group after the other.
    virtual bool FillsCyclically() const = 0;
    /// The smallest cell of every group.
    virtual Vector2 CellSize() const = 0;
    virtual bool AlignsCells() const = 0;
    /// How far a group is moved within the whole.
    virtual Vector2 GroupShift(Rect total, Rect group) const = 0;

    /// The settings of the kind, which made this layout.
    template <class Settings>
    const Settings& KindSettings() const {
        return static_cast<const Settings&>(*groupSettings);
    }

    /// The largest width and height of the contents.
    Vector2 LargestSize() const;
    /// The largest width and height where they are aligned, else no smallest size.
    Vector2 AlignedCellSize(bool alignWidth, bool alignHeight) const;

    List<Ref<GUILayoutBaseAlignment>> alignedContent;

private:
    void FillGroups();

    Ref<UI::GUIGroupLayoutSettings> groupSettings;
};

/// Boxes in columns.
class GUIColumnLayout : public GUIGroupLayout {
    QARN_DECLARE(GUIColumnLayout);

public:
    GUIColumnLayout(Ref<UI::GUIColumnLayoutSettings> settings, Rect bounds);

protected:
    Ref<GUILayoutBaseAlignment> NewGroup() const override;
    bool FillsCyclically() const override;
    Vector2 CellSize() const override;
    bool AlignsCells() const override;
    Vector2 GroupShift(Rect total, Rect group) const override;

private:
    const UI::GUIColumnLayoutSettings& Settings() const { return KindSettings<UI::GUIColumnLayoutSettings>(); }
};

/// Boxes in rows.
class GUIRowLayout : public GUIGroupLayout {
    QARN_DECLARE(GUIRowLayout);

public:
    GUIRowLayout(Ref<UI::GUIRowLayoutSettings> settings, Rect bounds);

protected:
    Ref<GUILayoutBaseAlignment> NewGroup() const override;
    bool FillsCyclically() const override;
    Vector2 CellSize() const override;
    bool AlignsCells() const override;
    Vector2 GroupShift(Rect total, Rect group) const override;

private:
    const UI::GUIRowLayoutSettings& Settings() const { return KindSettings<UI::GUIRowLayoutSettings>(); }
};

/// Boxes in cells of one size, filled row by row or column by column.
class GUIGridLayout : public GUIGroupLayout {
    QARN_DECLARE(GUIGridLayout);

public:
    GUIGridLayout(Ref<UI::GUIGridLayoutSettings> settings, Rect bounds);

protected:
    Ref<GUILayoutBaseAlignment> NewGroup() const override;
    bool FillsCyclically() const override { return false; }
    Vector2 CellSize() const override { return LargestSize(); }
    bool AlignsCells() const override { return true; }
    Vector2 GroupShift(Rect total, Rect group) const override;

private:
    const UI::GUIGridLayoutSettings& Settings() const { return KindSettings<UI::GUIGridLayoutSettings>(); }
};

}  // namespace QarnFramework
