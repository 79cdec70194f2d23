#pragma once

namespace vantle {

// One visitor for std::visit made of several callables, typically one lambda
// per alternative, so that a dispatch over a variant names each case by its
// type and an alternative nobody handles fails to compile.
template<class... F> struct Overloaded : F... {
    using F::operator()...;
};
template<class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace vantle
