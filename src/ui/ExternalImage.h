#pragma once
// A picture named by an image path of the atlas folder, read when the component starts.
#include <string>

#include "platform/engine/Component.h"

class ExternalImage : public platform::Component {
public:
    std::string Path;
    bool IsAutoSetNativeSize = true;

protected:
    void Start() override;
};
