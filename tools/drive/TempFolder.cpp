/*
 * Makes the folder with mkdtemp, which fills in the X's within pattern itself, and deletes it with
 * its contents later.
 */
#include "drive/TempFolder.h"

#include <cstdlib>

#include "drive/DriveFailure.h"

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "sunny-drive-XXXXXX";
  if (!mkdtemp(pattern.data())) throw DriveFailure("cannot create " + pattern);
  m_Path = pattern;
}

TempFolder::~TempFolder() {
  // Taking an error code keeps remove_all from throwing a filesystem error out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_Path, ignored);
}
