/*
 * Instantiates the shared manager's member definitions for the Tamber line in this one source
 * file.
 */
#include "Features/Manager/Profiles/Headset/Tamber/HTB_ProfileManager.h"

#include "Features/Manager/Profiles/Headset/VolumeAndMainButtonProfileManagerImpl.h"

namespace quorvel {

template class VolumeAndMainButtonProfileManager<HTB_ProfileManager, HTB_Profile>;

}  // namespace quorvel
