#pragma once

#include <QString>
#include <string>

#include "Features/MainUI/Services/ProfileDirectory.h"

namespace quorvel {

// How a line shows and judges its profile names: a preset's raw value ("default") shows as its
// localized title, any other name as typed.
class ProfileNames {
  public:
    explicit ProfileNames(std::vector<PresetName> presets) : presets_(std::move(presets)) {}

    QString displayName(const std::string& rawValue) const;
    bool isDefault(const std::string& rawValue) const { return rawValue == "default"; }
    bool isCustom(const std::string& rawValue) const;
    // Whether `name` (trimmed, any case) is a preset's raw value or its title in any interface
    // language: such a name would pass for a preset wherever the user reads it.
    bool isPresetName(const QString& name) const;

  private:
    std::vector<PresetName> presets_;
};

}  // namespace quorvel
