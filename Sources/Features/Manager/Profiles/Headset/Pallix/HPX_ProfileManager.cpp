/*
 * Instantiates the shared manager's member definitions for the Pallix line in this one source
 * file.
 */
#include "Features/Manager/Profiles/Headset/Pallix/HPX_ProfileManager.h"

#include "Features/Manager/Profiles/Headset/VolumeAndMainButtonProfileManagerImpl.h"

namespace quorvel {

template class VolumeAndMainButtonProfileManager<HPX_ProfileManager, HPX_Profile>;

}  // namespace quorvel
