// The table of exports that the contract test, the benchmarks and the fuzzer share. Each family
// adds its lines in tests/<family>/*table.cpp.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "ovkcc.h"
#include "support/format.h"

namespace ovk::test {

class Trial;

using Argument = std::variant<void*, int64_t, float, ImageSize, ImageRect>;
using Arguments = std::vector<Argument>;

// An exported function, callable with a list of arguments that is put together at run time.
class Function {
 public:
  template <class... Parameters>
  Function(const char* name, Status(OVK_CALL* address)(Parameters...))
      : name_(name), address_(reinterpret_cast<void (*)()>(address)), call_(Call<Parameters...>) {}

  Status operator()(const Arguments& arguments) const { return call_(address_, arguments); }
  const std::string& name() const { return name_; }

 private:
  template <class T>
  static T Unpack(const Argument& argument) {
    if constexpr (std::is_pointer_v<T>) {
      return static_cast<T>(std::get<void*>(argument));
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(std::get<int64_t>(argument));
    } else {
      return std::get<T>(argument);
    }
  }

  template <class... Parameters>
  static Status Call(void (*address)(), const Arguments& arguments) {
    if (arguments.size() != sizeof...(Parameters)) throw std::logic_error("wrong argument count");
    const auto function = reinterpret_cast<Status(OVK_CALL*)(Parameters...)>(address);
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return function(Unpack<Parameters>(arguments[I])...);
    }
    (std::index_sequence_for<Parameters...>{});
  }

  std::string name_;
  void (*address_)();
  Status (*call_)(void (*)(), const Arguments&);
};

#define NAMED(function) ::ovk::test::Function(#function, function)

// Where an export departs from the plainest kind.
struct Traits {
  ImageSize minSize{1, 1};  // a 0 stands for a dimension that is not tested
  ImageSize block{1, 1};    // a size that is no whole number of these gives `oddStatus`
  Status oddStatus = StatusOk;
  bool planesAfterSize = false;  // a bad size is reported before a null plane
  bool imagesAfterSize = false;  // a bad size is reported before a null image or plane of a pair
  bool testsSteps = false;       // a step below 1 is StatusBadStep
  bool roundsSteps = false;      // steps are rounded down to whole samples
  bool sampleSteps = false;      // steps must be whole samples, and are not rounded
  bool wholeImage = false;       // takes no steps
  std::string variant;           // tells several lines of one export apart

  // Chooses the arguments that follow the size.
  std::function<Arguments(Trial&)> parameters;
  // For an export with an order of its own: rewrites the complete list.
  std::function<void(Arguments&)> rearrange;
};

// In place of the digest of results that depend on the processor's reciprocal estimate.
constexpr std::nullopt_t VariesByProcessor = std::nullopt;

struct Export {
  Function function;
  Format src;
  Format dst;
  std::optional<uint32_t> digest;  // of all the results of the contract test's sweep
  Traits traits{};

  std::string Label() const {
    return function.name() + (traits.variant.empty() ? "" : "_" + traits.variant);
  }
};

std::vector<Export>& ExportTable();
const Export& FindExport(const std::string& label);

// A static object of this type adds lines to the table.
struct AddExports {
  AddExports(std::initializer_list<Export> lines) {
    ExportTable().insert(ExportTable().end(), lines);
  }
};

// Traits::parameters for an integer alpha value.
Arguments AnyAlpha(Trial& trial);

// The traits that lines of many families share.
inline const Traits TakesAlpha{.parameters = AnyAlpha};
inline const Traits RoundsSteps{.roundsSteps = true};
inline const Traits TestsSteps{.testsSteps = true};

}  // namespace ovk::test
