#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "Features/Manager/Profiles/ProfileJson.h"
#include "Features/Manager/Profiles/ProfileName.h"
#include "Utils/DeviceType.h"

namespace quorvel {

class Profile;
using ProfilePtr = std::shared_ptr<Profile>;

// What a profile manager needs of a line's record class: its presets, and making, decoding and
// recognising its records.
class ProfileClass {
  public:
    ProfileClass() = default;
    ProfileClass(const ProfileClass&) = delete;
    ProfileClass& operator=(const ProfileClass&) = delete;
    virtual ~ProfileClass() = default;

    // "HCV_Profile" ..., for log lines.
    virtual std::string_view className() const = 0;
    virtual std::span<const ProfileNamePreset> namePresets() const = 0;
    // The line's preset names in their order.
    std::vector<ProfileName> defaultNames() const;
    // A name of the line's kind.
    ProfileName makeName(std::string rawValue) const {
        return ProfileName(std::move(rawValue), namePresets());
    }

    // A record made without arguments: a new id, empty name and type, the line's defaults.
    virtual ProfilePtr make() const = 0;
    // A record for a device type and a name, with the line's defaults.
    virtual ProfilePtr make(DeviceType type, const ProfileName& name) const = 0;
    // A record made without arguments and given the fields `object` holds; none when `object` is
    // not a JSON object. The record keeps `object` for toJson(): a caller done with it moves it in.
    virtual ProfilePtr decode(nlohmann::json object) const = 0;
    // True when `profile` is exactly of this class (a subclass does not count).
    virtual bool isClassOf(const Profile& profile) const = 0;
};

// A stored settings profile of one device: its identity, its raw name and the text form of its
// device type. Each line derives its record, with its setting fields, through ProfileRecord.
// Profiles are shared objects: screens change the current one in place and then save it.
class Profile {
  public:
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    virtual ~Profile() = default;

    // A new UUID text whenever a profile object is made.
    std::string id;
    std::string nameVal;
    std::string typeVal;

    virtual const ProfileClass& profileClass() const = 0;

    // The name as a name of the profile's line.
    ProfileName name() const { return profileClass().makeName(nameVal); }
    void setName(const ProfileName& name) { nameVal = name.rawValue(); }

    // The device type named by `typeVal`; none when the text names no device type (data the system
    // did not write; the managers never load such a record).
    std::optional<DeviceType> type() const { return deviceTypeByName(typeVal); }

    // The record's JSON object, over the object it was read from: keys the record does not know
    // (fields of a newer version) are written back as they were stored.
    virtual nlohmann::json toJson() const = 0;
    // The object the record was read from, kept for toJson().
    const nlohmann::json& storedObject() const { return storedObject_; }
    void setStoredObject(nlohmann::json object) { storedObject_ = std::move(object); }
    // The JSON text of the record.
    std::string description() const;

    static auto baseJsonFields() {
        return std::tuple{profile_json::field("id", &Profile::id),
                          profile_json::field("nameVal", &Profile::nameVal),
                          profile_json::field("typeVal", &Profile::typeVal)};
    }

  protected:
    Profile();
    Profile(DeviceType type, const ProfileName& name);

  private:
    nlohmann::json storedObject_;
};

template <typename Record>
class ProfileClassOf;

// The common part of every line record: `Derived` lists its fields (base fields first) in a static
// `jsonFields()`, names itself in `className`, and `Name` is the line's name class.
template <typename Derived, typename Name>
class ProfileRecord : public Profile {
  public:
    using NameClass = Name;

    static const ProfileClass& recordClass() { return ProfileClassOf<Derived>::instance(); }
    static const std::vector<Name>& defaultNames() { return Name::defaultNames(); }

    const ProfileClass& profileClass() const override { return recordClass(); }
    nlohmann::json toJson() const override {
        return profile_json::encode(static_cast<const Derived&>(*this), &storedObject());
    }

  protected:
    ProfileRecord() = default;
    ProfileRecord(DeviceType type, const ProfileName& name) : Profile(type, name) {}
};

template <typename Record>
class ProfileClassOf final : public ProfileClass {
  public:
    static const ProfileClassOf& instance() {
        static const ProfileClassOf shared;
        return shared;
    }

    std::string_view className() const override { return Record::className; }
    std::span<const ProfileNamePreset> namePresets() const override {
        return typename Record::NameClass().presets();
    }
    ProfilePtr make() const override { return std::make_shared<Record>(); }
    ProfilePtr make(DeviceType type, const ProfileName& name) const override {
        return std::make_shared<Record>(type, name);
    }
    ProfilePtr decode(nlohmann::json object) const override {
        if (!object.is_object()) {
            return nullptr;
        }
        auto record = std::make_shared<Record>();
        profile_json::decodeInto(object, *record);
        record->setStoredObject(std::move(object));
        return record;
    }
    bool isClassOf(const Profile& profile) const override {
        return typeid(profile) == typeid(Record);
    }

  private:
    ProfileClassOf() = default;
};

}  // namespace quorvel
