#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// A picture of a speaker, a combatant or an item. Whoever shows one calls `Init` before and `Clear` after.
class IPortrait {
public:
    virtual ~IPortrait() = default;

    virtual Ref<Texture> Image() = 0;
    virtual bool UseAlphaMask() = 0;
    virtual bool OwnPortraitPosition() = 0;
    virtual Ref<QarnFramework::PortraitPosition> PortraitPosition() = 0;
    virtual Ref<Material> GetMaterial() = 0;
    virtual void Init() = 0;
    virtual void Clear() = 0;
};

/// The mask and position that all configured portraits have.
class BasePortrait : public BaseData, public virtual IPortrait {
    QARN_DECLARE(BasePortrait);

public:
    bool useAlphaMask = false;
    bool useMaterial = false;
    Ref<AssetSource<Material>> maskMaterial;
    bool ownPortraitPosition = false;
    Ref<QarnFramework::PortraitPosition> portraitPosition;

    void SetData(Ref<DataObject> data) override;
    Ref<Texture> Image() override { return {}; }
    bool UseAlphaMask() override { return useAlphaMask; }
    bool OwnPortraitPosition() override { return ownPortraitPosition; }
    Ref<QarnFramework::PortraitPosition> PortraitPosition() override { return portraitPosition; }
    Ref<Material> GetMaterial() override;
    void Init() override {}
    void Clear() override {}

private:
    Ref<Material> material;
};

}  // namespace QarnFramework
