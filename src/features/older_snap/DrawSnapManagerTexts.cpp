// The older snap manager's line and shape texts (without NEWER_SNAP): each under the manager's
// lock, so that a page's text never meets a drawing pass; reading a line text changes nothing
// else, and clearing the lines keeps the current line.

#include "DrawSnapManager.h"

char const* CDrawSnapManager::GetDrawLineInfo() {
  CThreadLockGuard hold(m_lock);
  return m_snapLineList.GetSnapLineListInfo();
}

int CDrawSnapManager::SetDrawLineInfo(char const* text) {
  CThreadLockGuard hold(m_lock);
  return m_snapLineList.SetSnapLineListInfo(text);
}

int CDrawSnapManager::ClearLineInfo() {
  CThreadLockGuard hold(m_lock);
  m_snapLineList.RemoveAllLine();
  return 0;
}

char const* CDrawSnapManager::GetDrawPolygonInfo() {
  CThreadLockGuard hold(m_lock);
  return m_snapPolygonList.GetPolygonListInfo();
}

int CDrawSnapManager::SetDrawPolygonInfo(char const* text) {
  CThreadLockGuard hold(m_lock);
  return m_snapPolygonList.SetPolygonListInfo(text);
}

CSnapPolygon CDrawSnapManager::GetCurPolygon(int type) {
  CThreadLockGuard hold(m_lock);
  return m_snapPolygonList.GetCurPolygon(type);
}
