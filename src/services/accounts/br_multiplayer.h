#pragma once

#include <string>

#include "engine/scene/listener.h"
#include "framework/requests/result_parser.h"
#include "framework/singleton.h"

namespace Brimsel {

/// The data that the publisher's server keeps for each account. Each request answers its own callback.
class BrMultiplayer : public Singleton<BrMultiplayer> {
 public:
  static constexpr std::string_view SMALL_DATA = "smalldata";
  static constexpr std::string_view LARGE_DATA = "largedata";

  struct GetUserShareDataResult : HttpRequestResult {
    std::string ToString() const;

    /// Empty when the server has none.
    std::string data;
  };

  void GetUserShareData(const std::string& brUserId, const std::string& authToken,
                        const std::string& getDataForbrUserId, bool isFriends,
                        engine::Listener<const GetUserShareDataResult&> callback);
  void UpdateUserShareDataLarge(const std::string& brUserId, const std::string& authToken,
                                const std::string& userDataS3, engine::Listener<const HttpRequestResult&> callback);
};

}  // namespace Brimsel
