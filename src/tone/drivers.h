// The drivers of the bit reductions by name: nine for each type pair, each a member of its
// family. The layout, and for Jarvis-Judice-Ninke and Stucki the weights, are their arguments.
#pragma once

#include "tone/diffusion_driver.h"

namespace ovk::tone {

// Binds each supported combination of type pair, method, noise switch and layout to one
// instantiation of a shared driver template, so the code here is a table of constants and holds no
// pixel work. The error-diffusion names resolve to ReduceDiffused, which checks the work buffer,
// builds a Diffusion object and runs the channels; the others resolve to ReduceBayerNoise,
// ReduceBayer and ReduceNearest. A template here instantiates its driver only when it is named
// with arguments. The pair and the noise flag must agree with the name, since a mismatch can still
// compile and would reduce with the wrong types or thresholds.
template <Layout L>
inline constexpr auto ReduceBits8uFloydSteinbergNoise =
    ReduceDiffused<Pair8u, FloydSteinberg, true, L>;
// Has the same signature as the noise form, so `noise` is still passed but never read: with the
// flag false, every pixel is compared with half a step and no noise tables are built. The buffer
// is needed all the same for the error rows, and null returns StatusNullPointer.
template <Layout L>
inline constexpr auto ReduceBits8uFloydSteinberg = ReduceDiffused<Pair8u, FloydSteinberg, false, L>;
// The method comes before the layout, as in ReduceBits8uJarvisStuckiNoise<Stucki, Layout::C1>. It
// must supply Border, Rows, Two, Above, Left and Scale. The noise amount sets the table bounds to
// (50 - noise) and (50 + noise) hundredths of a step, so 20 gives 0.3 and 0.7 of a step.
template <class Method, Layout L>
inline constexpr auto ReduceBits8uJarvisStuckiNoise = ReduceDiffused<Pair8u, Method, true, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits8uJarvisStucki = ReduceDiffused<Pair8u, Method, false, L>;
// The constraint admits C1 and the layouts that satisfy ThreeOfFour; naming another one fails to
// compile. C4 has a constant of its own below.
template <Layout L>
requires ThreeOfFour<L> ||
    (L == Layout::C1) inline constexpr auto ReduceBits8uBayerNoise = ReduceBayerNoise<Pair8u, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L == Layout::C1) inline constexpr auto ReduceBits8uBayer = ReduceBayer<Pair8u, L>;
// A plain constant, not a template, so it is used without an argument list, and including this
// header instantiates its driver even where nobody calls it.
inline constexpr auto ReduceBits8uBayerNoiseC4 = ReduceBayerNoise<Pair8u, Layout::C4>;
inline constexpr auto ReduceBits8uBayerC4 = ReduceBayer<Pair8u, Layout::C4>;
template <Layout L>
inline constexpr auto ReduceBits8uNearest = ReduceNearest<Pair8u, L>;

template <Layout L>
inline constexpr auto ReduceBits16uFloydSteinbergNoise =
    ReduceDiffused<Pair16u, FloydSteinberg, true, L>;
// Pair::CanRoundLevels selects the order in which the weighted errors are added. The weights stay
// 3, 5, 1 and 7 sixteenths, but float sums depend on order, so the last bits can differ between
// pairs.
template <Layout L>
inline constexpr auto ReduceBits16uFloydSteinberg =
    ReduceDiffused<Pair16u, FloydSteinberg, false, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits16uJarvisStuckiNoise = ReduceDiffused<Pair16u, Method, true, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits16uJarvisStucki = ReduceDiffused<Pair16u, Method, false, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L == Layout::C1) inline constexpr auto ReduceBits16uBayerNoise = ReduceBayerNoise<Pair16u, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L == Layout::C1) inline constexpr auto ReduceBits16uBayer = ReduceBayer<Pair16u, L>;
inline constexpr auto ReduceBits16uBayerNoiseC4 = ReduceBayerNoise<Pair16u, Layout::C4>;
inline constexpr auto ReduceBits16uBayerC4 = ReduceBayer<Pair16u, Layout::C4>;
template <Layout L>
inline constexpr auto ReduceBits16uNearest = ReduceNearest<Pair16u, L>;

template <Layout L>
inline constexpr auto ReduceBits16sFloydSteinbergNoise =
    ReduceDiffused<Pair16s, FloydSteinberg, true, L>;
template <Layout L>
inline constexpr auto ReduceBits16sFloydSteinberg =
    ReduceDiffused<Pair16s, FloydSteinberg, false, L>;
// Three error rows of width + 4 floats are cleared for each channel, against two of width + 2 for
// Floyd-Steinberg: at width 100, 312 floats against 204.
template <class Method, Layout L>
inline constexpr auto ReduceBits16sJarvisStuckiNoise = ReduceDiffused<Pair16s, Method, true, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits16sJarvisStucki = ReduceDiffused<Pair16s, Method, false, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L == Layout::C1) inline constexpr auto ReduceBits16sBayerNoise = ReduceBayerNoise<Pair16s, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L == Layout::C1) inline constexpr auto ReduceBits16sBayer = ReduceBayer<Pair16s, L>;
inline constexpr auto ReduceBits16sBayerNoiseC4 = ReduceBayerNoise<Pair16s, Layout::C4>;
inline constexpr auto ReduceBits16sBayerC4 = ReduceBayer<Pair16s, Layout::C4>;
template <Layout L>
inline constexpr auto ReduceBits16sNearest = ReduceNearest<Pair16s, L>;

template <Layout L>
inline constexpr auto ReduceBits16u8uFloydSteinbergNoise =
    ReduceDiffused<Pair16u8u, FloydSteinberg, true, L>;
// Source and destination offsets are scaled separately, by sizeof(Src) and sizeof(Dst), so the two
// sample types may differ in size. Rows go four at a time and the rest singly: a height of 10
// makes two groups, then rows 8 and 9.
template <Layout L>
inline constexpr auto ReduceBits16u8uFloydSteinberg =
    ReduceDiffused<Pair16u8u, FloydSteinberg, false, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits16u8uJarvisStuckiNoise = ReduceDiffused<Pair16u8u, Method, true, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits16u8uJarvisStucki = ReduceDiffused<Pair16u8u, Method, false, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L ==
     Layout::C1) inline constexpr auto ReduceBits16u8uBayerNoise = ReduceBayerNoise<Pair16u8u, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L == Layout::C1) inline constexpr auto ReduceBits16u8uBayer = ReduceBayer<Pair16u8u, L>;
inline constexpr auto ReduceBits16u8uBayerNoiseC4 = ReduceBayerNoise<Pair16u8u, Layout::C4>;
inline constexpr auto ReduceBits16u8uBayerC4 = ReduceBayer<Pair16u8u, Layout::C4>;
template <Layout L>
inline constexpr auto ReduceBits16u8uNearest = ReduceNearest<Pair16u8u, L>;

template <Layout L>
inline constexpr auto ReduceBits16s8uFloydSteinbergNoise =
    ReduceDiffused<Pair16s8u, FloydSteinberg, true, L>;
template <Layout L>
inline constexpr auto ReduceBits16s8uFloydSteinberg =
    ReduceDiffused<Pair16s8u, FloydSteinberg, false, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits16s8uJarvisStuckiNoise = ReduceDiffused<Pair16s8u, Method, true, L>;
// A remainder must exceed the threshold to move up a level. With step 0.25 and inverse 4, a value
// of 0.4 between the ends truncates to 0.25, leaves 0.15 > 0.125, and so becomes 0.5 with error
// -0.1; 0.375 stays at 0.25.
template <class Method, Layout L>
inline constexpr auto ReduceBits16s8uJarvisStucki = ReduceDiffused<Pair16s8u, Method, false, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L ==
     Layout::C1) inline constexpr auto ReduceBits16s8uBayerNoise = ReduceBayerNoise<Pair16s8u, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L == Layout::C1) inline constexpr auto ReduceBits16s8uBayer = ReduceBayer<Pair16s8u, L>;
inline constexpr auto ReduceBits16s8uBayerNoiseC4 = ReduceBayerNoise<Pair16s8u, Layout::C4>;
inline constexpr auto ReduceBits16s8uBayerC4 = ReduceBayer<Pair16s8u, Layout::C4>;
template <Layout L>
inline constexpr auto ReduceBits16s8uNearest = ReduceNearest<Pair16s8u, L>;

template <Layout L>
inline constexpr auto ReduceBits32f8uFloydSteinbergNoise =
    ReduceDiffused<Pair32f8u, FloydSteinberg, true, L>;
// If the pair sets FromFloat, values below 2^-23 go to DstMin and pass no error on. This applies
// to Floyd-Steinberg alone; the Jarvis-Judice-Ninke and Stucki form below has its limit at 0.
template <Layout L>
inline constexpr auto ReduceBits32f8uFloydSteinberg =
    ReduceDiffused<Pair32f8u, FloydSteinberg, false, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits32f8uJarvisStuckiNoise = ReduceDiffused<Pair32f8u, Method, true, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits32f8uJarvisStucki = ReduceDiffused<Pair32f8u, Method, false, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L ==
     Layout::C1) inline constexpr auto ReduceBits32f8uBayerNoise = ReduceBayerNoise<Pair32f8u, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L == Layout::C1) inline constexpr auto ReduceBits32f8uBayer = ReduceBayer<Pair32f8u, L>;
inline constexpr auto ReduceBits32f8uBayerNoiseC4 = ReduceBayerNoise<Pair32f8u, Layout::C4>;
inline constexpr auto ReduceBits32f8uBayerC4 = ReduceBayer<Pair32f8u, Layout::C4>;
template <Layout L>
inline constexpr auto ReduceBits32f8uNearest = ReduceNearest<Pair32f8u, L>;

template <Layout L>
inline constexpr auto ReduceBits32f16uFloydSteinbergNoise =
    ReduceDiffused<Pair32f16u, FloydSteinberg, true, L>;
template <Layout L>
inline constexpr auto ReduceBits32f16uFloydSteinberg =
    ReduceDiffused<Pair32f16u, FloydSteinberg, false, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits32f16uJarvisStuckiNoise =
    ReduceDiffused<Pair32f16u, Method, true, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits32f16uJarvisStucki = ReduceDiffused<Pair32f16u, Method, false, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L ==
     Layout::C1) inline constexpr auto ReduceBits32f16uBayerNoise = ReduceBayerNoise<Pair32f16u, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L == Layout::C1) inline constexpr auto ReduceBits32f16uBayer = ReduceBayer<Pair32f16u, L>;
inline constexpr auto ReduceBits32f16uBayerNoiseC4 = ReduceBayerNoise<Pair32f16u, Layout::C4>;
inline constexpr auto ReduceBits32f16uBayerC4 = ReduceBayer<Pair32f16u, Layout::C4>;
template <Layout L>
inline constexpr auto ReduceBits32f16uNearest = ReduceNearest<Pair32f16u, L>;

template <Layout L>
inline constexpr auto ReduceBits32f16sFloydSteinbergNoise =
    ReduceDiffused<Pair32f16s, FloydSteinberg, true, L>;
template <Layout L>
inline constexpr auto ReduceBits32f16sFloydSteinberg =
    ReduceDiffused<Pair32f16s, FloydSteinberg, false, L>;
template <class Method, Layout L>
inline constexpr auto ReduceBits32f16sJarvisStuckiNoise =
    ReduceDiffused<Pair32f16s, Method, true, L>;
// The weights add up to 48 or 42, the inverse of the method's Scale, so the gathered error is
// neither amplified nor damped.
template <class Method, Layout L>
inline constexpr auto ReduceBits32f16sJarvisStucki = ReduceDiffused<Pair32f16s, Method, false, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L ==
     Layout::C1) inline constexpr auto ReduceBits32f16sBayerNoise = ReduceBayerNoise<Pair32f16s, L>;
template <Layout L>
requires ThreeOfFour<L> ||
    (L == Layout::C1) inline constexpr auto ReduceBits32f16sBayer = ReduceBayer<Pair32f16s, L>;
inline constexpr auto ReduceBits32f16sBayerNoiseC4 = ReduceBayerNoise<Pair32f16s, Layout::C4>;
inline constexpr auto ReduceBits32f16sBayerC4 = ReduceBayer<Pair32f16s, Layout::C4>;
template <Layout L>
inline constexpr auto ReduceBits32f16sNearest = ReduceNearest<Pair32f16s, L>;

}  // namespace ovk::tone
