#pragma once

#include <QString>

#include <optional>

namespace vantle {

// The one folder of theme resources: "theme.schema.json", "Themes/<appearance>.json",
// "Artwork/<name>.png|jpg" and "Sounds/<name>.wav".
namespace ThemeResources {

// Tests point the theme engine at a folder of their own with this variable.
inline constexpr const char* overrideVariable = "VANTLE_THEME_RESOURCES";

// The folder, found once per process: the override when set, else
// <binary>/../share/vantle/theming (installed, and the build tree's bin/),
// else the copy the build keeps in its own tree. Never the working directory.
[[nodiscard]] std::optional<QString> locate();

// locate(), or the process stops with "unable to find bundle named Theming_Theming".
[[nodiscard]] QString folder();

// `folder`/`subfolder`/`name` + `extension` when `name` is a plain resource
// name: not empty, no path separator, no leading "."; nullopt otherwise.
[[nodiscard]] std::optional<QString> resourcePath(
    const QString& folder, const QString& subfolder, const QString& name, const QString& extension);

} // namespace ThemeResources
} // namespace vantle
