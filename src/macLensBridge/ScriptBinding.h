#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "FishEyeController.h"
#include "LensBridge.h"
#include "NPArgsManager.h"

// Binds a scriptable name to an operation of the instance or of its fisheye
// side by the operation's signature: page argument i becomes parameter i,
// converted to the parameter's type (int, const char* or bool), and the return
// type picks the result kind (int: Int32, bool: Bool, void: void, a text:
// String or Null).
//   {"LBR_Stop", Bind<&CLensBridge::Stop>}
//   {"LBR_FECPTZ", Bind<&CFishEyeController::FEC_PTZ>}
// An operation that takes fixed values or a cast argument gets a row written
// by hand, which stores its answer with StoreResult.

inline void StoreResult(CNPArgsManager& call, int answer) { call.SetIntResult(answer); }
inline void StoreResult(CNPArgsManager& call, bool answer) { call.SetBoolResult(answer); }
// Whether the browser got the copy does not change the call's answer.
inline void StoreResult(CNPArgsManager& call, const char* answer) { call.SetResult(answer); }
inline void StoreResult(CNPArgsManager& call, const std::string& answer) { call.SetResult(answer); }

namespace script_binding {

// The object that owns a row's operation: the instance, or its fisheye side, which exists in
// every edition whose table binds a fisheye row.
template <class Owner>
Owner& OwnerOf(CLensBridge& bridge) {
  if constexpr (std::is_same_v<Owner, CLensBridge>) {
    return bridge;
  } else {
    static_assert(std::is_same_v<Owner, CFishEyeController>, "a row binds to the instance or its fisheye side");
    return *bridge.FishEye();
  }
}

template <auto Member>
struct Binding;

template <class Owner, class Result, class... Params, Result (Owner::*Member)(Params...)>
struct Binding<Member> {
  static_assert(((std::is_same_v<Params, int> || std::is_same_v<Params, const char*> ||
                  std::is_same_v<Params, bool>)&&...),
                "a page argument converts to int, const char* or bool only: write this row by hand");
  using Answer = Result;

  static Result Call(CLensBridge& bridge, const CNPArgsManager& call) {
    return CallWith(bridge, call, std::index_sequence_for<Params...>());
  }

 private:
  template <std::size_t... Index>
  static Result CallWith(CLensBridge& bridge, const CNPArgsManager& call, std::index_sequence<Index...>) {
    // A braced list converts the arguments in parameter order.
    std::tuple<Params...> arguments{call.Parse<Params>(Index)...};
    return std::apply([&](Params... values) { return (OwnerOf<Owner>(bridge).*Member)(values...); }, arguments);
  }
};

}  // namespace script_binding

template <auto Member>
void Bind(CLensBridge& bridge, CNPArgsManager& call) {
  using Binding = script_binding::Binding<Member>;
  if constexpr (std::is_void_v<typename Binding::Answer>) {
    Binding::Call(bridge, call);
    call.SetVoidResult();
  } else {
    StoreResult(call, Binding::Call(bridge, call));
  }
}
