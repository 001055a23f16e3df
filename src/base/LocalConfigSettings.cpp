// Replaced in the generic edition by editions/generic/LocalConfigSettings.cpp.

#include "EditionConfig.h"

#include "LocalConfig.h"

// Every element of the settings text, in written order: the camera edition's keys, without the
// temperature keys where the edition lacks that overlay. An edition with other keys replaces this file.
std::vector<CLocalConfig::Setting> CLocalConfig::Settings() {
  // Each row fills just one of its two pointers: Folder and Key rows set the text, all others the
  // number. ParseConfigXml picks the pointer by the rule and BuildDocument by whether the text is
  // null, so a new row must agree with both. The limit is the highest value accepted: PackgeSize
  // takes 0, 1 and 2, and "3" leaves it unchanged. The pointers lead into this object, so the rows
  // must not outlive it. The names are the stored format: after a rename, the old element in an
  // existing file is no longer read. A member without a row, such as m_strSnapTmpPicPath, is
  // neither read nor written.
  return {
    {"ProtocolType", Rule::Range, &m_iProtocolType, 4, nullptr},
        {"StreamType", Rule::Range, &m_iStreamType, 3, nullptr},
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
        {"IVSMode", Rule::IVSMode, &m_iIVSMode, 1, nullptr},
        {"RealPlayAll", Rule::FlagElseZero, &m_iRealPlayAll, 1, nullptr},
        {"CaptureFileFormat", Rule::FlagElseZero, &m_iCapPicMode, 1, nullptr},
        {"OSDPosInfo", Rule::FlagElseZero, &m_iPosMode, 1, nullptr},
        {"OSDPicInfo", Rule::FlagElseZero, &m_iPicMode, 1, nullptr},
        {"ShowWizard", Rule::FlagElseOne, &m_iShowWizard, 1, nullptr},
        {"SecretKey", Rule::Key, nullptr, 0, &m_strSecretKey},
        {"ShowFireBox", Rule::FlagElseOne, &m_iFireOSD[0], 1, nullptr},
        {"ShowFireDistance", Rule::FlagElseOne, &m_iFireOSD[1], 1, nullptr},
        {"ShowFireMaxTemp", Rule::FlagElseOne, &m_iFireOSD[2], 1, nullptr},
        {"ShowFireMaxTempPos", Rule::FlagElseOne, &m_iFireOSD[3], 1, nullptr},
#if LB_FEATURE_TEMPERATURE_OVERLAY
        {"ShowTemPoint", Rule::FlagElseOne, &m_iTEMOSD[0], 1, nullptr},
        {"ShowTemLine", Rule::FlagElseOne, &m_iTEMOSD[1], 1, nullptr},
        {"ShowTemBox", Rule::FlagElseOne, &m_iTEMOSD[2], 1, nullptr},
        {"CaptureTemp", Rule::FlagElseOne, &m_iPridataCapture[0], 1, nullptr},
#endif
  };
}
