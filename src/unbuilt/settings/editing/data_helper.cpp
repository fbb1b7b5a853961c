/*
 * Supplies the DataHelper counterparts of the BaseSettings data methods, with the same four names
 * but a leading Foundation::Managed reference. Each is one return of Unbuilt::Result, typed from
 * the header and labelled with its class and method. Neither class's bodies call the other's, so a
 * signature change in one has to be carried to the other by hand.
 */
#include "framework/settings/editing/data_helper.h"

#include "unbuilt/unbuilt.h"

// a0 is typed only as Foundation::Managed, so the signature does not say which concrete object is
// meant; code needing a more specific type would have to convert it first.
auto QarnFramework::DataHelper::DataAdded(Foundation::Ref<Foundation::Managed> a0, QarnFramework::QarnDataType a1,
                                          int a2)
    -> decltype(std::declval<QarnFramework::DataHelper&>().DataAdded(
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<QarnFramework::QarnDataType>(),
        std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataHelper&>().DataAdded(
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<QarnFramework::QarnDataType>(),
        std::declval<int>()))>("DataHelper.DataAdded");
}

// The receiver in declval works for static and non-static members alike, so this expression does
// not reveal which of the two the header declares.
auto QarnFramework::DataHelper::DataLoaded(Foundation::Ref<Foundation::Managed> a0)
    -> decltype(std::declval<QarnFramework::DataHelper&>().DataLoaded(
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataHelper&>().DataLoaded(
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("DataHelper.DataLoaded");
}

// The leading object shifts the positions by one against BaseSettings::DataMoved: the bool is a1
// there and a2 here, and the ints a2 and a3 there are a3 and a4 here.
auto QarnFramework::DataHelper::DataMoved(Foundation::Ref<Foundation::Managed> a0, QarnFramework::QarnDataType a1,
                                          bool a2, int a3, int a4)
    -> decltype(std::declval<QarnFramework::DataHelper&>().DataMoved(
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<QarnFramework::QarnDataType>(),
        std::declval<bool>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataHelper&>().DataMoved(
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<QarnFramework::QarnDataType>(),
        std::declval<bool>(), std::declval<int>(), std::declval<int>()))>("DataHelper.DataMoved");
}

auto QarnFramework::DataHelper::DataRemoved(Foundation::Ref<Foundation::Managed> a0, QarnFramework::QarnDataType a1,
                                            int a2, int a3)
    -> decltype(std::declval<QarnFramework::DataHelper&>().DataRemoved(
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<QarnFramework::QarnDataType>(),
        std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataHelper&>().DataRemoved(
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<QarnFramework::QarnDataType>(),
        std::declval<int>(), std::declval<int>()))>("DataHelper.DataRemoved");
}
