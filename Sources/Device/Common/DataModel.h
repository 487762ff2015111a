#pragma once

namespace quorvel {

// What a device's detail screen holds its device's state under, whatever the device kind.
class DataModel {
  public:
    virtual ~DataModel() = default;

  protected:
    DataModel() = default;
    DataModel(const DataModel&) = default;
    DataModel& operator=(const DataModel&) = default;
};

}  // namespace quorvel
