// The page's recording package type, which the instance keeps for its downloads and each view for
// its recordings.

#include "LensBridge.h"
#include "PlayView.h"

int CLensBridge::SetPackageType(int type) {
  m_iPackageType = type;
  int result = 0;
  for (const appkit::Ref<PlayView>& view : m_pPlayViewArray) {
    result = view->SetPackageType(type);
  }
  return result;
}

int PlayView::SetPackageType(int type) {
  m_iPackageType = type;
  return 0;
}
