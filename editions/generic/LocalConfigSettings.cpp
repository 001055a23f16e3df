#include "LocalConfig.h"

// The generic edition's 15 settings keys: the first 15 of the camera edition's, with stream types 0
// to 2 only, and an IVS mode that any number but 0 or 1 sets to 1 and a missing element leaves as it is.
std::vector<CLocalConfig::Setting> CLocalConfig::Settings() {
  return {
      {"ProtocolType", Rule::Range, &m_iProtocolType, 4, nullptr},
      {"StreamType", Rule::Range, &m_iStreamType, 2, nullptr},
      {"PackgeSize", Rule::Range, &m_iSaveFileSizeType, 2, nullptr},
      {"PlayWndType", Rule::Range, &m_iPlayWndType, 3, nullptr},
      {"BuffNumberType", Rule::Range, &m_iBufNumberType, 3, nullptr},
      {"RecordPath", Rule::Folder, nullptr, 0, &m_strRecordPath},
      {"CapturePath", Rule::Folder, nullptr, 0, &m_strPicturePath},
      {"PlaybackFilePath", Rule::Folder, nullptr, 0, &m_strPlaybackRecordPath},
      {"PlaybackPicPath", Rule::Folder, nullptr, 0, &m_strPlaybackPicturePath},
      {"DownloadPath", Rule::Folder, nullptr, 0, &m_strDownloadPath},
      {"SnapScenePicPath", Rule::Folder, nullptr, 0, &m_strSnapScenePicPath},
      {"SnapViewPicPath", Rule::Folder, nullptr, 0, &m_strSnapViewPicPath},
      {"IVSMode", Rule::FlagElseOne, &m_iIVSMode, 1, nullptr},
      {"RealPlayAll", Rule::FlagElseZero, &m_iRealPlayAll, 1, nullptr},
      {"CaptureFileFormat", Rule::FlagElseZero, &m_iCapPicMode, 1, nullptr},
  };
}
