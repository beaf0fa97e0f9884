<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="en">
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message id="fr">
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message id="ar">
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message id="ta">
        <source>Tamazight</source>
        <translation>الأمازيغية</translation>
    </message>
    <message id="am">
        <source>Tamazight</source>
        <translation>الأمازيغية</translation>
    </message>
    <message id="dz">
        <source>Algerian Dialect</source>
        <translation>اللهجة الجزائرية</translation>
    </message>
    <message id="hello">
        <source>Hello</source>
        <translation>مرحبًا</translation>
    </message>
    <message id="Generic_nationality">
        <source>Nationality</source>
        <translation>الجنسية</translation>
    </message>
    <message id="generic_field_required">
        <source>Field required</source>
        <translation>حقل مطلوب</translation>
    </message>
    <message id="invalid_date_format">
        <source>invalid date format</source>
        <translation>تنسيق التاريخ غير صالح</translation>
    </message>
    <message id="date_out_of_range">
        <source>Date out of range</source>
        <translation>التاريخ خارج النطاق المسموح</translation>
    </message>
    <message id="Password_length_error">
        <source>Password must be at least 8 characters long</source>
        <translation>يجب أن تتكون كلمة المرور من 8 أحرف على الأقل</translation>
    </message>
    <message id="User_username">
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="Login_register_login">
        <source>Login</source>
        <translation>اسم الدخول</translation>
    </message>
    <message id="Login_register_password">
        <source>password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="Login_register_forgotPassword">
        <source>Forgot password?</source>
        <translation>نسيت كلمة المرور؟</translation>
    </message>
    <message id="Login_register_firstName">
        <source>First name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message id="Login_register_emailAddress">
        <source>Email address</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="Invalid_login">
        <source>Invalid login</source>
        <translation>بيانات الدخول غير صالحة</translation>
    </message>
    <message id="Dashboard_Welcome">
        <source>Welcome</source>
        <translation>مرحبًا بك</translation>
    </message>
    <message id="Generic_Cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="Generic_ok">
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message id="Failure_Something_went_wrong">
        <source>Failure Something went wrong</source>
        <translation>فشل: حدث خطأ ما</translation>
    </message>
    <message id="Failure_AuthenticationFailed">
        <source>Authentication Failed</source>
        <translation>فشلت المصادقة</translation>
    </message>
    <message id="Failure_Invalid_AccessToken_RefreshToken">
        <source>Invalid_AccessToken RefreshToken</source>
        <translation>رمز الوصول أو رمز التحديث غير صالح</translation>
    </message>
    <message id="Login_register_enterLoginDetails">
        <source>Enter your login details</source>
        <translation>أدخل بيانات تسجيل الدخول</translation>
    </message>
    <message id="Menu_Main_Home">
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message id="Users_list">
        <source>Users list</source>
        <translation>قائمة المستخدمين</translation>
    </message>
    <message id="Admins_list">
        <source>Administrators list</source>
        <translation>قائمة المشرفين</translation>
    </message>
    <message id="Login_rememberMe">
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message id="EMPTY_EMAIL">
        <source>Empty email</source>
        <translation>البريد الإلكتروني فارغ</translation>
    </message>
    <message id="All_Users">
        <source>All users</source>
        <translation>جميع المستخدمين</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message id="Users_Name">
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="Company">
        <source>Company</source>
        <translation>الشركة</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="Offer_Ends">
        <source>Offer ends</source>
        <translation>ينتهي العرض</translation>
    </message>
    <message id="My_missions">
        <source>My taskloras</source>
        <translation>مهامي</translation>
    </message>
    <message id="Menu_Map">
        <source>Map</source>
        <translation>الخريطة</translation>
    </message>
    <message id="Add_mission">
        <source>Add tasklora</source>
        <translation>إضافة مهمة</translation>
    </message>
    <message id="Messages">
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message id="Menu_Profile">
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message id="Menu_Settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="Menu_Logout">
        <source>Logout</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message id="Generic_Logs">
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message id="Generic_time">
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message id="Generic_Entity">
        <source>Entity</source>
        <translation>الكيان</translation>
    </message>
    <message id="Generic_EntityId">
        <source>Entity ID</source>
        <translation>معرّف الكيان</translation>
    </message>
    <message id="Generic_Action_Type">
        <source>Action type</source>
        <translation>نوع الإجراء</translation>
    </message>
    <message id="Admin_Admins_Name">
        <source>Administrator name</source>
        <translation>اسم المشرف</translation>
    </message>
    <message id="Generic_Last_Login">
        <source>Last login</source>
        <translation>آخر تسجيل دخول</translation>
    </message>
    <message id="Generic_Date_of_creation">
        <source>Date of creation</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message id="Generic_full_name">
        <source>Full name</source>
        <translation>الاسم الكامل</translation>
    </message>
    <message id="account_verification">
        <source>Account verification</source>
        <translation>التحقق من الحساب</translation>
    </message>
    <message id="participants">
        <source>Participants</source>
        <translation>المشاركون</translation>
    </message>
    <message id="all_chats">
        <source>All chats</source>
        <translation>كل المحادثات</translation>
    </message>
    <message id="chat_id">
        <source>Chat ID</source>
        <translation>معرّف المحادثة</translation>
    </message>
    <message id="poster_name">
        <source>Poster name</source>
        <translation>اسم الناشر</translation>
    </message>
    <message id="mission_title">
        <source>Tasklora title</source>
        <translation>عنوان المهمة</translation>
    </message>
    <message id="posting_date">
        <source>Posting date</source>
        <translation>تاريخ النشر</translation>
    </message>
    <message id="location">
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message id="Client_menu_need_help">
        <source>Need help</source>
        <translation>أحتاج مساعدة</translation>
    </message>
    <message id="Client_menu_offer_help">
        <source>Offer help</source>
        <translation>تقديم المساعدة</translation>
    </message>
    <message id="Client_menu_nearby_services">
        <source>Nearby services</source>
        <translation>خدمات قريبة</translation>
    </message>
    <message id="Client_menu_messages">
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message id="Client_menu_settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="Mission_Category">
        <source>Tasklora category</source>
        <translation>فئة المهمة</translation>
    </message>
    <message id="Requestor_coins">
        <source>Requester coins</source>
        <translation>عملات مقدّم الطلب</translation>
    </message>
    <message id="Proposal_coins">
        <source>Proposal coins</source>
        <translation>العملات المقترحة</translation>
    </message>
    <message id="report_description">
        <source>Report description</source>
        <translation>وصف البلاغ</translation>
    </message>
    <message id="sign_in_or_create_account">
        <source>Sign in or create an account</source>
        <translation>سجّل الدخول أو أنشئ حسابًا</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>اسم المستخدم مطلوب</translation>
    </message>
    <message id="username_start_with_letter">
        <source>Username must start with a letter</source>
        <translation>يجب أن يبدأ اسم المستخدم بحرف</translation>
    </message>
    <message id="username_allowed_characters">
        <source>Only letters, numbers, " and ." are allowed (max 16 chars)"</source>
        <translation>يُسمح فقط بالأحرف والأرقام و«_» و«.» (16 حرفًا كحد أقصى)</translation>
    </message>
    <message id="username">
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message id="password_min_length">
        <source>Minimum 8 characters</source>
        <translation>8 أحرف على الأقل</translation>
    </message>
    <message id="password_uppercase_required">
        <source>Must contain at least one uppercase letter</source>
        <translation>يجب أن تحتوي على حرف كبير واحد على الأقل</translation>
    </message>
    <message id="password_lowercase_required">
        <source>Must contain at least one lowercase letter</source>
        <translation>يجب أن تحتوي على حرف صغير واحد على الأقل</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="reset_password_question">
        <source>Reset password?</source>
        <translation>إعادة تعيين كلمة المرور؟</translation>
    </message>
    <message id="session_expired_sign_in_again">
        <source>Your session has expired. Please sign in again.</source>
        <translation>انتهت صلاحية جلستك. يرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message id="generic_I_Agree_To_Taskloras_Terms">
        <source>I agree to Tasklora's</source>
        <translation>أوافق على</translation>
    </message>
    <message id="terms_and_conditions">
        <source>Terms and Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message id="and">
        <source>and</source>
        <translation>و</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message id="username_taken">
        <source>user name taken</source>
        <translation>اسم المستخدم محجوز</translation>
    </message>
    <message id="authentication_error">
        <source>Authentication Error</source>
        <translation>خطأ في المصادقة</translation>
    </message>
    <message id="sign_in_or_sign_up">
        <source>Sing in/ Sign up</source>
        <translation>تسجيل الدخول / إنشاء حساب</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>أو</translation>
    </message>
    <message id="connect_with_google">
        <source>Connect with Google</source>
        <translation>تسجيل الدخول باستخدام Google</translation>
    </message>
    <message id="enter_new_password">
        <source>Enter your new password</source>
        <translation>أدخل كلمة المرور الجديدة</translation>
    </message>
    <message id="new_password">
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message id="confirm_password_required">
        <source>Confirm password is required</source>
        <translation>تأكيد كلمة المرور مطلوب</translation>
    </message>
    <message id="passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message id="save_password">
        <source>Save password</source>
        <translation>حفظ كلمة المرور</translation>
    </message>
    <message id="invalid_or_expired_link">
        <source>Invalid or expired link</source>
        <translation>الرابط غير صالح أو منتهي الصلاحية</translation>
    </message>
    <message id="password_updated_successfully">
        <source>Your password has been updated successfully</source>
        <translation>تم تحديث كلمة المرور بنجاح</translation>
    </message>
    <message id="page_not_found">
        <source>Page Not Found</source>
        <translation>الصفحة غير موجودة</translation>
    </message>
    <message id="page_does_not_exist">
        <source>The page you are looking for does not exist.</source>
        <translation>الصفحة التي تبحث عنها غير موجودة.</translation>
    </message>
    <message id="go_back_home">
        <source>Go Back Home</source>
        <translation>العودة إلى الرئيسية</translation>
    </message>
    <message id="enter_valid_email_reset_email">
        <source>Please enter a valid email address to receive a password reset link</source>
        <translation>يرجى إدخال بريد إلكتروني صالح لتلقي رابط إعادة تعيين كلمة المرور</translation>
    </message>
    <message id="send_email">
        <source>Send email</source>
        <translation>إرسال البريد</translation>
    </message>
    <message id="check_your_email">
        <source>Check your email</source>
        <translation>تحقق من بريدك الإلكتروني</translation>
    </message>
    <message id="email_valid_reset_link_sent">
        <source>Entered email is valid. A reset link has been sent</source>
        <translation>البريد الإلكتروني المدخل صالح. تم إرسال رابط إعادة التعيين</translation>
    </message>
    <message id="accept_tasklorist">
        <source>Accept tasklorist</source>
        <translation>قبول مقدّم الخدمة</translation>
    </message>
    <message id="accepting_tasklorist">
        <source>Accepting tasklorist</source>
        <translation>جارٍ قبول مقدّم الخدمة</translation>
    </message>
    <message id="drop_mission">
        <source>Drop tasklora</source>
        <translation>التخلي عن المهمة</translation>
    </message>
    <message id="drop_tasklorist">
        <source>Drop tasklorist</source>
        <translation>استبعاد مقدّم الخدمة</translation>
    </message>
    <message id="unknown_user">
        <source>Unknown user</source>
        <translation>مستخدم غير معروف</translation>
    </message>
    <message id="unknown_mission">
        <source>Unknown tasklora</source>
        <translation>مهمة غير معروفة</translation>
    </message>
    <message id="conversations">
        <source>Conversations</source>
        <translation>المحادثات</translation>
    </message>
    <message id="requests">
        <source>Requests</source>
        <translation>الطلبات</translation>
    </message>
    <message id="archived">
        <source>Archived</source>
        <translation>المؤرشفة</translation>
    </message>
    <message id="no_messages_yet">
        <source>No messages yet</source>
        <translation>لا توجد رسائل بعد</translation>
    </message>
    <message id="title_of_mission">
        <source>Title of the tasklora</source>
        <translation>عنوان المهمة</translation>
    </message>
    <message id="no_description">
        <source>No description</source>
        <translation>لا يوجد وصف</translation>
    </message>
    <message id="show_more_details">
        <source>Show more details</source>
        <translation>عرض المزيد من التفاصيل</translation>
    </message>
    <message id="log_in_to_see_more_details">
        <source>Log in to see more details</source>
        <translation>سجّل الدخول لرؤية المزيد من التفاصيل</translation>
    </message>
    <message id="required_field">
        <source>Required field</source>
        <translation>حقل مطلوب</translation>
    </message>
    <message id="select_location">
        <source>Select a location</source>
        <translation>اختر موقعًا</translation>
    </message>
    <message id="select_language">
        <source>Select a language</source>
        <translation>اختر اللغة</translation>
    </message>
    <message id="failed_add_mission">
        <source>Failed to add tasklora</source>
        <translation>فشلت إضافة المهمة</translation>
    </message>
    <message id="mission_added_successfully">
        <source>Tasklora added successfully</source>
        <translation>تمت إضافة المهمة بنجاح</translation>
    </message>
    <message id="your_mission_added_success">
        <source>Your tasklora has been added successfully</source>
        <translation>تمت إضافة مهمتك بنجاح</translation>
    </message>
    <message id="invalid_file">
        <source>Invalid File Selected</source>
        <translation>الملف المحدد غير صالح</translation>
    </message>
    <message id="upload_images_only">
        <source>Please upload images only</source>
        <translation>يرجى رفع الصور فقط</translation>
    </message>
    <message id="error_picking_files">
        <source>Error occurred while picking files</source>
        <translation>حدث خطأ أثناء اختيار الملفات</translation>
    </message>
    <message id="mission_service">
        <source>Tasklora service</source>
        <translation>خدمة المهمة</translation>
    </message>
    <message id="generic_description">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="generic_location">
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message id="tap_to_select">
        <source>Tap to select</source>
        <translation>اضغط للاختيار</translation>
    </message>
    <message id="file_dialog_unavailable_title">
        <source>The file chooser cannot open</source>
        <translation>تعذّر فتح نافذة اختيار الملفات</translation>
    </message>
    <message id="file_dialog_unavailable_message">
        <source>This computer lacks a part the file chooser needs. Reinstall the application's dependencies, then try again.</source>
        <translation>ينقص هذا الحاسوب مكوّن تحتاجه نافذة اختيار الملفات. أعد تثبيت متطلبات التطبيق ثم حاول مرة أخرى.</translation>
    </message>
    <message id="generic_attachments">
        <source>Attachments</source>
        <translation>المرفقات</translation>
    </message>
    <message id="post_mission">
        <source>Post tasklora</source>
        <translation>نشر المهمة</translation>
    </message>
    <message id="send_request">
        <source>Send request</source>
        <translation>إرسال الطلب</translation>
    </message>
    <message id="generic_coins">
        <source>Coins</source>
        <translation>عملات</translation>
    </message>
    <message id="generic_messge">
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
    <message id="proposed_price">
        <source>Proposed price</source>
        <translation>السعر المقترح</translation>
    </message>
    <message id="enter_your_price">
        <source>Enter your price</source>
        <translation>أدخل سعرك</translation>
    </message>
    <message id="generic_price">
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message id="you_will_spend_coins_to_send_request">
        <source>You will spend coins to send this request</source>
        <translation>ستنفق عملات لإرسال هذا الطلب</translation>
    </message>
    <message id="rate_your_experience">
        <source>Rate your experience</source>
        <translation>قيّم تجربتك</translation>
    </message>
    <message id="mission_experience_question">
        <source>How was your experience with this tasklora?</source>
        <translation>كيف كانت تجربتك مع هذه المهمة؟</translation>
    </message>
    <message id="feedback_help_text">
        <source>Your feedback helps other users choose with confidence</source>
        <translation>تساعد ملاحظاتك المستخدمين الآخرين على الاختيار بثقة</translation>
    </message>
    <message id="your_review">
        <source>Your review</source>
        <translation>تقييمك</translation>
    </message>
    <message id="generic_post">
        <source>Post</source>
        <translation>نشر</translation>
    </message>
    <message id="rate_successfully">
        <source>Rated successfully</source>
        <translation>تم التقييم بنجاح</translation>
    </message>
    <message id="mission_updated_successfully">
        <source>Tasklora updated successfully</source>
        <translation>تم تحديث المهمة بنجاح</translation>
    </message>
    <message id="rate_user">
        <source>Rate user</source>
        <translation>تقييم المستخدم</translation>
    </message>
    <message id="failed_to_rate_user">
        <source>Failed to rate user</source>
        <translation>فشل تقييم المستخدم</translation>
    </message>
    <message id="mission_requests">
        <source>Tasklora requests</source>
        <translation>طلبات المهمة</translation>
    </message>
    <message id="mission_details">
        <source>Tasklora details</source>
        <translation>تفاصيل المهمة</translation>
    </message>
    <message id="update_tasklora">
        <source>Update tasklora</source>
        <translation>تحديث المهمة</translation>
    </message>
    <message id="update_successfully">
        <source>Updated successfully</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message id="failed_to_update_tasklora">
        <source>Failed to update the tasklora</source>
        <translation>فشل تحديث المهمة</translation>
    </message>
    <message id="generic_title">
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message id="generic_category">
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message id="generic_status">
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message id="no_request_link_sent">
        <source>No request has been sent yet</source>
        <translation>لم يتم إرسال أي طلب بعد</translation>
    </message>
    <message id="no_requests_yet">
        <source>No requests yet</source>
        <translation>لا توجد طلبات بعد</translation>
    </message>
    <message id="sent_on">
        <source>Sent on</source>
        <translation>أُرسل في</translation>
    </message>
    <message id="open_chat">
        <source>Open chat</source>
        <translation>فتح المحادثة</translation>
    </message>
    <message id="report_abuse">
        <source>Report abuse</source>
        <translation>الإبلاغ عن إساءة</translation>
    </message>
    <message id="generic_delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="generic_reject">
        <source>Reject</source>
        <translation>رفض</translation>
    </message>
    <message id="delete_request">
        <source>Delete request</source>
        <translation>حذف الطلب</translation>
    </message>
    <message id="confirm_delete_request">
        <source>Are you sure you want to delete this request?</source>
        <translation>هل أنت متأكد من حذف هذا الطلب؟</translation>
    </message>
    <message id="no_keep_it">
        <source>No, keep it</source>
        <translation>لا، احتفظ به</translation>
    </message>
    <message id="yes_delete">
        <source>Yes, delete</source>
        <translation>نعم، احذف</translation>
    </message>
    <message id="accept_tasklorer">
        <source>Accept tasklorer</source>
        <translation>قبول هذا المتقدّم</translation>
    </message>
    <message id="accept_request">
        <source>Accept Request</source>
        <translation>قبول الطلب</translation>
    </message>
    <message id="confirm_accept_request">
        <source>Are you sure you want to accept this request?</source>
        <translation>هل أنت متأكد من قبول هذا الطلب؟</translation>
    </message>
    <message id="yes_accept">
        <source>Yes, accept</source>
        <translation>نعم، اقبل</translation>
    </message>
    <message id="delete_request_link">
        <source>Delete the request</source>
        <translation>حذف الطلب</translation>
    </message>
    <message id="failed_to_delete_link">
        <source>Failed to delete the link</source>
        <translation>فشل حذف الرابط</translation>
    </message>
    <message id="accept_request_link">
        <source>Accept the request</source>
        <translation>قبول الطلب</translation>
    </message>
    <message id="failed_to_accept_link">
        <source>Failed to accept the link</source>
        <translation>فشل قبول الرابط</translation>
    </message>
    <message id="active_link_exists_with_user">
        <source>You already have an active request with this user</source>
        <translation>لديك بالفعل طلب نشط مع هذا المستخدم</translation>
    </message>
    <message id="not_enough_coins">
        <source>Not enough coins</source>
        <translation>عملات غير كافية</translation>
    </message>
    <message id="not_enough_coins_message">
        <source>You don't have enough coins to send this request. Buy more coins to continue</source>
        <translation>ليس لديك ما يكفي من العملات لإرسال هذا الطلب. اشترِ المزيد من العملات للمتابعة</translation>
    </message>
    <message id="generic_close">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="buy_more_coins">
        <source>Buy more coins</source>
        <translation>شراء المزيد من العملات</translation>
    </message>
    <message id="remove_request">
        <source>Remove request</source>
        <translation>إزالة الطلب</translation>
    </message>
    <message id="request_rejected">
        <source>Request rejected</source>
        <translation>تم رفض الطلب</translation>
    </message>
    <message id="request_failed">
        <source>Request Failed</source>
        <translation>فشل الطلب</translation>
    </message>
    <message id="request_sent_successfully">
        <source>Request sent successfully</source>
        <translation>تم إرسال الطلب بنجاح</translation>
    </message>
    <message id="request_sent_wait_approval">
        <source>Your request has been sent. Please wait for the poster's approval</source>
        <translation>تم إرسال طلبك. يرجى انتظار موافقة صاحب المهمة</translation>
    </message>
    <message id="request_send_failed">
        <source>We couldn't send your request to the tasklora poster. Please try again later</source>
        <translation>تعذّر إرسال طلبك إلى صاحب المهمة. يرجى المحاولة لاحقًا</translation>
    </message>
    <message id="generic_details">
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message id="delete_tasklora">
        <source>Delete tasklora</source>
        <translation>حذف المهمة</translation>
    </message>
    <message id="confirm_delete_tasklora">
        <source>Are you sure you want to delete this tasklora?</source>
        <translation>هل أنت متأكد من حذف هذه المهمة؟</translation>
    </message>
    <message id="yes_remove">
        <source>Yes, remove</source>
        <translation>نعم، أزل</translation>
    </message>
    <message id="deleted_tasklora">
        <source>Tasklora deleted</source>
        <translation>تم حذف المهمة</translation>
    </message>
    <message id="drop_tasklora">
        <source>Drop tasklora</source>
        <translation>التخلي عن المهمة</translation>
    </message>
    <message id="failed_to_delete_tasklora">
        <source>Failed to delete the tasklora</source>
        <translation>فشل حذف المهمة</translation>
    </message>
    <message id="no_description_for_tasklora">
        <source>No description for this tasklora</source>
        <translation>لا يوجد وصف لهذه المهمة</translation>
    </message>
    <message id="request_Sent_To_Poster">
        <source>Your request has been sent to the tasklora poster</source>
        <translation>تم إرسال طلبك إلى صاحب المهمة</translation>
    </message>
    <message id="edit_Tasklora">
        <source>Edit tasklora</source>
        <translation>تعديل المهمة</translation>
    </message>
    <message id="view_Requests">
        <source>View requests</source>
        <translation>عرض الطلبات</translation>
    </message>
    <message id="mission_Deleted_Successfully">
        <source>Tasklora deleted successfully</source>
        <translation>تم حذف المهمة بنجاح</translation>
    </message>
    <message id="no_Taskloras_Yet">
        <source>No taskloras yet</source>
        <translation>لا توجد مهام بعد</translation>
    </message>
    <message id="no_mission_Created">
        <source>You have not created any tasklora yet</source>
        <translation>لم تنشئ أي مهمة بعد</translation>
    </message>
    <message id="tap_To_Add_First_Tasklora">
        <source>Tap to add your first tasklora</source>
        <translation>اضغط لإضافة أول مهمة لك</translation>
    </message>
    <message id="generic_Search_Here">
        <source>Search here</source>
        <translation>ابحث هنا</translation>
    </message>
    <message id="generic_Done">
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message id="no_Notifications">
        <source>No notifications</source>
        <translation>لا توجد إشعارات</translation>
    </message>
    <message id="failed_Load_Notifications">
        <source>Failed to load notifications</source>
        <translation>فشل تحميل الإشعارات</translation>
    </message>
    <message id="generic_Retry">
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="mark_All_As_Read">
        <source>Mark all as read</source>
        <translation>تحديد الكل كمقروء</translation>
    </message>
    <message id="user_Not_Found">
        <source>User not found</source>
        <translation>المستخدم غير موجود</translation>
    </message>
    <message id="generic_Personal_Information">
        <source>Personal information</source>
        <translation>المعلومات الشخصية</translation>
    </message>
    <message id="work_Gallery">
        <source>Work gallery</source>
        <translation>معرض الأعمال</translation>
    </message>
    <message id="mission_Experience">
        <source>Tasklora experience</source>
        <translation>الخبرة في المهام</translation>
    </message>
    <message id="completed_Missions">
        <source>Completed taskloras</source>
        <translation>المهام المكتملة</translation>
    </message>
    <message id="no_Items_In_Gallery">
        <source>No items in the gallery</source>
        <translation>لا توجد عناصر في المعرض</translation>
    </message>
    <message id="reviews_And_Rating">
        <source>Reviews and rating</source>
        <translation>التقييمات والآراء</translation>
    </message>
    <message id="total_Reviews">
        <source>total reviews</source>
        <translation>إجمالي التقييمات</translation>
    </message>
    <message id="no_Reviews_Yet">
        <source>No reviews yet</source>
        <translation>لا توجد تقييمات بعد</translation>
    </message>
    <message id="generic_User">
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message id="worked_With_Tasklorist_No_Review">
        <source>You worked with this tasklorist but have not left a review yet</source>
        <translation>عملت مع مقدّم الخدمة هذا لكنك لم تترك تقييمًا بعد</translation>
    </message>
    <message id="honest_Feedback_Message">
        <source>Your honest feedback helps build trust in the community</source>
        <translation>يساعد رأيك الصادق على بناء الثقة في المجتمع</translation>
    </message>
    <message id="rating_Required">
        <source>This rating is required</source>
        <translation>هذا التقييم مطلوب</translation>
    </message>
    <message id="mission_Poster_Information">
        <source>Tasklora poster information</source>
        <translation>معلومات صاحب المهمة</translation>
    </message>
    <message id="about_Me">
        <source>About me</source>
        <translation>نبذة عني</translation>
    </message>
    <message id="generic_Reviews">
        <source>Reviews</source>
        <translation>التقييمات</translation>
    </message>
    <message id="my_Works">
        <source>My works</source>
        <translation>أعمالي</translation>
    </message>
    <message id="cannot_Retrieve_Transaction_ID">
        <source>Cannot retrieve the transaction ID</source>
        <translation>تعذّر استرداد معرّف المعاملة</translation>
    </message>
    <message id="transaction_Rejected">
        <source>Transaction rejected</source>
        <translation>تم رفض المعاملة</translation>
    </message>
    <message id="something_Went_Wrong">
        <source>Something went wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message id="back_To_Payment_Page">
        <source>Back to the payment page</source>
        <translation>العودة إلى صفحة الدفع</translation>
    </message>
    <message id="payment_Issue_Contact_Satim">
        <source>If you have a problem with your payment, contact SATIM</source>
        <translation>إذا واجهتك مشكلة في الدفع، تواصل مع ساتيم</translation>
    </message>
    <message id="payment_Preparing_Wait">
        <source>Preparing your payment, please wait</source>
        <translation>جارٍ تجهيز الدفع، يرجى الانتظار</translation>
    </message>
    <message id="register_Order_Error">
        <source>Rregister order Error</source>
        <translation>خطأ في تسجيل الطلبية</translation>
    </message>
    <message id="failed_Register_Order">
        <source>Failed to register order</source>
        <translation>فشل تسجيل الطلبية</translation>
    </message>
    <message id="choose_A_Plan">
        <source>Choose a plan</source>
        <translation>اختر باقة</translation>
    </message>
    <message id="popular_Pack">
        <source>Popular pack</source>
        <translation>الباقة الأكثر طلبًا</translation>
    </message>
    <message id="generic_Best_Value">
        <source>Best value</source>
        <translation>أفضل قيمة</translation>
    </message>
    <message id="generic_Select_Plan">
        <source>Select plan</source>
        <translation>اختيار الباقة</translation>
    </message>
    <message id="generic_Amount_To_Pay">
        <source>Amount to pay</source>
        <translation>المبلغ المطلوب دفعه</translation>
    </message>
    <message id="generic_Payment">
        <source>Payment</source>
        <translation>الدفع</translation>
    </message>
    <message id="generic_I_Agree_To">
        <source>I agree to</source>
        <translation>أوافق على</translation>
    </message>
    <message id="generic_Terms_Of_Use">
        <source>Terms of use</source>
        <translation>شروط الاستخدام</translation>
    </message>
    <message id="generic_Pay">
        <source>Pay</source>
        <translation>ادفع</translation>
    </message>
    <message id="generic_Redirecting">
        <source>Redirecting...</source>
        <translation>جارٍ إعادة التوجيه...</translation>
    </message>
    <message id="generic_Receipt">
        <source>receipt</source>
        <translation>الإيصال</translation>
    </message>
    <message id="receipt_Saved_At">
        <source>Receipt saved at</source>
        <translation>تم حفظ الإيصال في</translation>
    </message>
    <message id="failed_To_Download_Receipt">
        <source>Failed to download the receipt</source>
        <translation>فشل تنزيل الإيصال</translation>
    </message>
    <message id="error_Printing_Receipt">
        <source>An error occurred while printing the receipt</source>
        <translation>حدث خطأ أثناء طباعة الإيصال</translation>
    </message>
    <message id="send_Receipt">
        <source>Send receipt</source>
        <translation>إرسال الإيصال</translation>
    </message>
    <message id="generic_Email_Address">
        <source>Email Address</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
    <message id="generic_Email_Sent">
        <source>Email sent</source>
        <translation>تم إرسال البريد الإلكتروني</translation>
    </message>
    <message id="receipt_Sent_Successfully">
        <source>Receipt sent successfully</source>
        <translation>تم إرسال الإيصال بنجاح</translation>
    </message>
    <message id="sending_Failed">
        <source>Sending Failed</source>
        <translation>فشل الإرسال</translation>
    </message>
    <message id="generic_Send">
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message id="generic_Result">
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message id="order_Id">
        <source>Order ID</source>
        <translation>معرّف الطلبية</translation>
    </message>
    <message id="Num_commande">
        <source>Order No.</source>
        <translation>رقم الطلبية</translation>
    </message>
    <message id="order_Number">
        <source>Order number</source>
        <translation>رقم الطلبية</translation>
    </message>
    <message id="generic_Amount">
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message id="authorization_Code">
        <source>Authorization code</source>
        <translation>رمز التفويض</translation>
    </message>
    <message id="payment_Method">
        <source>Payment method</source>
        <translation>طريقة الدفع</translation>
    </message>
    <message id="date_And_Time">
        <source>Date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message id="payment_Accepted">
        <source>Payment accepted</source>
        <translation>تم قبول الدفع</translation>
    </message>
    <message id="print_Receipt">
        <source>Print receipt</source>
        <translation>طباعة الإيصال</translation>
    </message>
    <message id="download_PDF">
        <source>Download PDF</source>
        <translation>تنزيل ملف PDF</translation>
    </message>
    <message id="send_By_Email">
        <source>Send by email</source>
        <translation>إرسال عبر البريد الإلكتروني</translation>
    </message>
    <message id="payment_Confirmation">
        <source>Payment confirmation</source>
        <translation>تأكيد الدفع</translation>
    </message>
    <message id="generic_Account">
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message id="profile_Base">
        <source>Basic profile</source>
        <translation>الملف الأساسي</translation>
    </message>
    <message id="my_Wallet">
        <source>My Wallet</source>
        <translation>محفظتي</translation>
    </message>
    <message id="failed_Change_Photo">
        <source>Failed to change your photo</source>
        <translation>فشل تغيير صورتك</translation>
    </message>
    <message id="generic_Logout">
        <source>Logout</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message id="confirm_Logout">
        <source>Are you sure you want to log out</source>
        <translation>هل أنت متأكد أنك تريد تسجيل الخروج</translation>
    </message>
    <message id="failed_Logout">
        <source>Failed to logout</source>
        <translation>فشل تسجيل الخروج</translation>
    </message>
    <message id="personnel_Informations">
        <source>Personal information</source>
        <translation>المعلومات الشخصية</translation>
    </message>
    <message id="verify_Account">
        <source>Verify Your Tasklora Account</source>
        <translation>تحقق من حسابك على Tasklora</translation>
    </message>
    <message id="verify_Account_Explanation">
        <source>Verifying your account helps other users feel confident when interacting with you. The process is simple and handled manually by our team</source>
        <translation>يساعد التحقق من حسابك المستخدمين الآخرين على الشعور بالثقة عند التعامل معك. العملية بسيطة ويتولاها فريقنا يدويًا</translation>
    </message>
    <message id="how_To_Verify_Account">
        <source>How to Verify Your Account</source>
        <translation>كيفية التحقق من حسابك</translation>
    </message>
    <message id="verify_Account_Email_Instructions">
        <source>For verify your Tasklora account, make sure your email includes</source>
        <translation>للتحقق من حسابك على Tasklora، تأكد من أن بريدك الإلكتروني يتضمن</translation>
    </message>
    <message id="generic_mission_Username">
        <source>Your Tasklora username</source>
        <translation>اسم المستخدم الخاص بك على Tasklora</translation>
    </message>
    <message id="generic_Phone_Number">
        <source>Your phone number</source>
        <translation>رقم هاتفك</translation>
    </message>
    <message id="generic_You_Email_Address">
        <source>Your email address</source>
        <translation>عنوان بريدك الإلكتروني</translation>
    </message>
    <message id="identity_Photos">
        <source>Photos of your identity card</source>
        <translation>صور بطاقة هويتك</translation>
    </message>
    <message id="identity_Photos_Front">
        <source>Front side</source>
        <translation>الوجه الأمامي</translation>
    </message>
    <message id="identity_Photos_Back">
        <source>Back side</source>
        <translation>الوجه الخلفي</translation>
    </message>
    <message id="identity_Photos_Send_To">
        <source>Where to Send It</source>
        <translation>إلى أين ترسلها</translation>
    </message>
    <message id="generic_Privacy_Matters">
        <source>Your Privacy Matters</source>
        <translation>خصوصيتك مهمة</translation>
    </message>
    <message id="privacy_Taken_Seriously">
        <source>We take your privacy seriously</source>
        <translation>نحن نأخذ خصوصيتك على محمل الجد</translation>
    </message>
    <message id="mission_No_Identity_Upload">
        <source>Tasklora does not upload, store, or process identity documents on the platform</source>
        <translation>لا يقوم Tasklora برفع وثائق الهوية أو تخزينها أو معالجتها على المنصة</translation>
    </message>
    <message id="identity_Photos_Manual_Verification">
        <source>Identity photos are only used to verify your account manually</source>
        <translation>تُستخدم صور الهوية فقط للتحقق من حسابك يدويًا</translation>
    </message>
    <message id="identity_Photos_Deleted_After_Verification">
        <source>All emails containing ID photos are deleted immediately after verification</source>
        <translation>تُحذف جميع رسائل البريد الإلكتروني التي تحتوي على صور الهوية فور التحقق</translation>
    </message>
    <message id="generic_About_Us">
        <source>About us</source>
        <translation>من نحن</translation>
    </message>
    <message id="about_To_Delete_Photo">
        <source>You are about to delete your photo</source>
        <translation>أنت على وشك حذف صورتك</translation>
    </message>
    <message id="choose_Action">
        <source>Choose an action</source>
        <translation>اختر إجراءً</translation>
    </message>
    <message id="edit_Profile_Picture">
        <source>Edit profile picture</source>
        <translation>تعديل صورة الملف الشخصي</translation>
    </message>
    <message id="remove_Profile_Picture">
        <source>Remove profile picture</source>
        <translation>إزالة صورة الملف الشخصي</translation>
    </message>
    <message id="report_This_User">
        <source>Report this user</source>
        <translation>الإبلاغ عن هذا المستخدم</translation>
    </message>
    <message id="report_User_Confidential_Message">
        <source>Your report is confidential. The user will not know who reported them</source>
        <translation>بلاغك سري. لن يعرف المستخدم من أبلغ عنه</translation>
    </message>
    <message id="report_Reason">
        <source>Reason for the report</source>
        <translation>سبب البلاغ</translation>
    </message>
    <message id="report_Bad_Profile_Info">
        <source>Bad profile information</source>
        <translation>معلومات ملف شخصي غير صحيحة</translation>
    </message>
    <message id="report_Spamming">
        <source>Spamming</source>
        <translation>إرسال رسائل مزعجة</translation>
    </message>
    <message id="report_Inappropriate_Messaging">
        <source>Inappropriate messaging</source>
        <translation>رسائل غير لائقة</translation>
    </message>
    <message id="report_User_No_Notification">
        <source>The user will not be notified of your report</source>
        <translation>لن يتم إشعار المستخدم ببلاغك</translation>
    </message>
    <message id="report_Confirmation_Message">
        <source>Thank you. Our team will review your report.</source>
        <translation>شكرًا لك. سيراجع فريقنا بلاغك.</translation>
    </message>
    <message id="report_Yes">
        <source>Yes, report</source>
        <translation>نعم، أبلغ</translation>
    </message>
    <message id="tasklora">
        <source>Tasklora</source>
        <translation>Tasklora</translation>
    </message>
    <message id="generic_Search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="generic_No_Requests_Found">
        <source>No requests found</source>
        <translation>لم يتم العثور على طلبات</translation>
    </message>
    <message id="generic_No_Sent_Requests">
        <source>You have not sent any requests</source>
        <translation>لم ترسل أي طلبات</translation>
    </message>
    <message id="generic_View_Location">
        <source>View location</source>
        <translation>عرض الموقع</translation>
    </message>
    <message id="chat_Not_Available">
        <source>Chat not available</source>
        <translation>المحادثة غير متاحة</translation>
    </message>
    <message id="confirm_Remove_Request">
        <source>Are you sure you want to remove this request?</source>
        <translation>هل أنت متأكد من إزالة هذا الطلب؟</translation>
    </message>
    <message id="request_Removed_Successfully">
        <source>Request removed successfully</source>
        <translation>تمت إزالة الطلب بنجاح</translation>
    </message>
    <message id="generic_No_Requests_Yet">
        <source>No requests yet</source>
        <translation>لا توجد طلبات بعد</translation>
    </message>
    <message id="generic_Cancel_Request">
        <source>Cancel request</source>
        <translation>إلغاء الطلب</translation>
    </message>
    <message id="generic_About_To_Cancel_Request">
        <source>You are about to cancel this request</source>
        <translation>أنت على وشك إلغاء هذا الطلب</translation>
    </message>
    <message id="generic_Failed">
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message id="generic_Request_Cancelle">
        <source>Request cancelled</source>
        <translation>تم إلغاء الطلب</translation>
    </message>
    <message id="generic_Request_Cancelled_Successfully">
        <source>Request cancelled successfully</source>
        <translation>تم إلغاء الطلب بنجاح</translation>
    </message>
    <message id="generic_Login">
        <source>login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="generic_View_Profile">
        <source>View Profile</source>
        <translation>عرض الملف الشخصي</translation>
    </message>
    <message id="start_mission_Now">
        <source>Start Tasklora Now</source>
        <translation>ابدأ مع Tasklora الآن</translation>
    </message>
    <message id="generic_Settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="generic_Requests">
        <source>Requests</source>
        <translation>الطلبات</translation>
    </message>
    <message id="generic_See_Requests_Here">
        <source>See your requests here</source>
        <translation>اطلع على طلباتك هنا</translation>
    </message>
    <message id="generic_Taskloras">
        <source>Taskloras</source>
        <translation>المهام</translation>
    </message>
    <message id="manage_Your_Taskloras">
        <source>Manage your taskloras</source>
        <translation>أدر مهامك</translation>
    </message>
    <message id="generic_Messages">
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message id="generic_Check_Messages">
        <source>Check your messages</source>
        <translation>تحقق من رسائلك</translation>
    </message>
    <message id="generic_Profile">
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message id="manage_Your_Profile">
        <source>Manage your profile</source>
        <translation>أدر ملفك الشخصي</translation>
    </message>
    <message id="generic_Map">
        <source>Map</source>
        <translation>الخريطة</translation>
    </message>
    <message id="explore_Taskloras_Nearby">
        <source>Explore taskloras around your current area</source>
        <translation>استكشف المهام القريبة من منطقتك الحالية</translation>
    </message>
    <message id="generic_Search_Location">
        <source>Search Location</source>
        <translation>البحث عن موقع</translation>
    </message>
    <message id="type_Place_To_Find_Taskloras">
        <source>Type a place name to move the map and find nearby taskloras</source>
        <translation>اكتب اسم مكان لتحريك الخريطة والعثور على المهام القريبة</translation>
    </message>
    <message id="generic_Search_Area">
        <source>Search Area</source>
        <translation>نطاق البحث</translation>
    </message>
    <message id="adjust_Radius_For_Taskloras">
        <source>Adjust the radius to control how far taskloras are displayed</source>
        <translation>اضبط نصف القطر للتحكم في مدى عرض المهام</translation>
    </message>
    <message id="generic_Map_Controls">
        <source>Map Controls</source>
        <translation>أدوات التحكم بالخريطة</translation>
    </message>
    <message id="use_Map_Control_Buttons">
        <source>Use these buttons to zoom in/out and return to your location</source>
        <translation>استخدم هذه الأزرار للتكبير والتصغير والعودة إلى موقعك</translation>
    </message>
    <message id="tap_To_Create_Tasklora">
        <source>Tap here to create a new tasklora</source>
        <translation>اضغط هنا لإنشاء مهمة جديدة</translation>
    </message>
    <message id="generic_SignIn_SignUp">
        <source>Sign in / Sign up</source>
        <translation>تسجيل الدخول / إنشاء حساب</translation>
    </message>
    <message id="tap_To_Login_Or_Create_Account">
        <source>Tap this button to login or create your account</source>
        <translation>اضغط على هذا الزر لتسجيل الدخول أو إنشاء حسابك</translation>
    </message>
    <message id="generic_Your_Coins">
        <source>Your Coins</source>
        <translation>عملاتك</translation>
    </message>
    <message id="see_Total_Coins">
        <source>Here you can see your total coins</source>
        <translation>هنا يمكنك رؤية إجمالي عملاتك</translation>
    </message>
    <message id="generic_Notifications">
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message id="check_Notifications_Here">
        <source>Check your notifications here</source>
        <translation>تحقق من إشعاراتك هنا</translation>
    </message>
    <message id="generic_Your_Profile">
        <source>Your Profile</source>
        <translation>ملفك الشخصي</translation>
    </message>
    <message id="view_And_Edit_Profile">
        <source>You can view and edit your profile here</source>
        <translation>يمكنك عرض ملفك الشخصي وتعديله هنا</translation>
    </message>
    <message id="requests_Chat">
        <source>Requests Chat</source>
        <translation>محادثات الطلبات</translation>
    </message>
    <message id="manage_Requests_Chat">
        <source>Here you can manage your conversations about Requests</source>
        <translation>هنا يمكنك إدارة محادثاتك حول الطلبات</translation>
    </message>
    <message id="taskloras_Chat">
        <source>Taskloras Chat</source>
        <translation>محادثات المهام</translation>
    </message>
    <message id="taskloras_Section_Description">
        <source>This section contains all conversations related to taskloras.</source>
        <translation>يحتوي هذا القسم على جميع المحادثات المتعلقة بالمهام.</translation>
    </message>
    <message id="tap_To_Accept_Mission_Request">
        <source>Tap here to accept this tasklora request</source>
        <translation>اضغط هنا لقبول طلب المهمة هذا</translation>
    </message>
    <message id="tap_To_Cancel_Tasklorist">
        <source>Tap here if you want to cancel or drop this tasklorist</source>
        <translation>اضغط هنا إذا أردت إلغاء مقدّم الخدمة هذا أو استبعاده</translation>
    </message>
    <message id="generic_Update_Now">
        <source>Update now</source>
        <translation>حدّث الآن</translation>
    </message>
    <message id="generic_Go_Back">
        <source>Go back</source>
        <translation>رجوع</translation>
    </message>
    <message id="generic_Loading">
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message id="generic_Latitude">
        <source>Latitude</source>
        <translation>خط العرض</translation>
    </message>
    <message id="generic_Longitude">
        <source>Longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message id="generic_Type_Message_Here">
        <source>Type your message here</source>
        <translation>اكتب رسالتك هنا</translation>
    </message>
    <message id="generic_Tap_For_View">
        <source>Tap to view</source>
        <translation>اضغط للعرض</translation>
    </message>
    <message id="mission_not_found">
        <source>Tasklora not found </source>
        <translation>المهمة غير موجودة </translation>
    </message>
    <message id="generic_app_settings">
        <source>App settings</source>
        <translation>إعدادات التطبيق</translation>
    </message>
    <message id="your_balance">
        <source>Your Balance</source>
        <translation>رصيدك</translation>
    </message>
    <message id="generic_free">
        <source>Free</source>
        <translation>مجانية</translation>
    </message>
    <message id="generic_paid">
        <source>Paid</source>
        <translation>مدفوعة</translation>
    </message>
    <message id="no_payments_yet">
        <source>You have not made any payments yet</source>
        <translation>لم تقم بأي عملية دفع بعد</translation>
    </message>
    <message id="generic_offer">
        <source>Offer</source>
        <translation>العرض</translation>
    </message>
    <message id="generic_Date">
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message id="generic_bio">
        <source>Bio</source>
        <translation>نبذة تعريفية</translation>
    </message>
    <message id="generic_birthday">
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message id="profile_saved_successfully">
        <source>Profile saved successfully</source>
        <translation>تم حفظ الملف الشخصي بنجاح</translation>
    </message>
    <message id="profile_updated_successfully">
        <source>Profile updated successfully</source>
        <translation>تم تحديث الملف الشخصي بنجاح</translation>
    </message>
    <message id="failed_save_profile">
        <source>Failed to save profile</source>
        <translation>فشل حفظ الملف الشخصي</translation>
    </message>
    <message id="generic_save_change">
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message id="saving_profile">
        <source>Saving profile...</source>
        <translation>جارٍ حفظ الملف الشخصي...</translation>
    </message>
    <message id="reviews_clients_here">
        <source>Reviews from clients will appear here</source>
        <translation>ستظهر تقييمات العملاء هنا</translation>
    </message>
    <message id="review">
        <source>review</source>
        <translation>تقييم</translation>
    </message>
    <message id="payments_history">
        <source>Payments History</source>
        <translation>سجل المدفوعات</translation>
    </message>
    <message id="generic_email_invalid">
        <source>Please enter a valid email address.</source>
        <translation>يرجى إدخال بريد إلكتروني صالح.</translation>
    </message>
    <message id="generic_phone_start_invalid">
        <source>Phone must start with 05, 06, or 07</source>
        <translation>يجب أن يبدأ رقم الهاتف بـ 05 أو 06 أو 07</translation>
    </message>
    <message id="generic_phone_digits_only">
        <source>Phone number must contain digits only</source>
        <translation>يجب أن يحتوي رقم الهاتف على أرقام فقط</translation>
    </message>
    <message id="generic_phone_length_invalid">
        <source>Phone number must be exactly 10 digits</source>
        <translation>يجب أن يتكون رقم الهاتف من 10 أرقام بالضبط</translation>
    </message>
    <message id="generic_date_invalid">
        <source>Invalid date</source>
        <translation>تاريخ غير صالح</translation>
    </message>
    <message id="generic_year_invalid">
        <source>Invalid year</source>
        <translation>سنة غير صالحة</translation>
    </message>
    <message id="generic_day_out_of_range">
        <source>Day out of range</source>
        <translation>اليوم خارج النطاق</translation>
    </message>
    <message id="generic_date_format_invalid">
        <source>Invalid date format. Use DD/MM/YYYY</source>
        <translation>تنسيق التاريخ غير صالح. استخدم الصيغة يوم/شهر/سنة</translation>
    </message>
    <message id="generic_month_out_of_range">
        <source>Month out of range</source>
        <translation>الشهر خارج النطاق</translation>
    </message>
    <message id="generic_my_account">
        <source>My account</source>
        <translation>حسابي</translation>
    </message>
    <message id="account_edit_description">
        <source>Edit your personal information</source>
        <translation>عدّل معلوماتك الشخصية</translation>
    </message>
    <message id="reviews_manage">
        <source>View and manage your reviews</source>
        <translation>اعرض تقييماتك وأدرها</translation>
    </message>
    <message id="coins_manage">
        <source>Manage your coins</source>
        <translation>أدر عملاتك</translation>
    </message>
    <message id="transactions_view">
        <source>View your transactions</source>
        <translation>اعرض معاملاتك</translation>
    </message>
    <message id="generic_password_security">
        <source>Password and security</source>
        <translation>كلمة المرور والأمان</translation>
    </message>
    <message id="account_security_manage">
        <source>Manage your account security</source>
        <translation>أدر أمان حسابك</translation>
    </message>
    <message id="generic_preferences">
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message id="generic_theme">
        <source>Theme</source>
        <translation>المظهر</translation>
    </message>
    <message id="generic_appearance_adjust">
        <source>Adjust the appearance of the app</source>
        <translation>اضبط مظهر التطبيق</translation>
    </message>
    <message id="generic_help_center">
        <source>Help center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message id="generic_language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="permission_denied_forever_title">
        <source>Permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message id="permission_denied_forever_message">
        <source>Permission has been permanently denied. Please enable it in your device settings</source>
        <translation>تم رفض الإذن نهائيًا. يرجى تفعيله من إعدادات جهازك</translation>
    </message>
    <message id="coming_soon">
        <source>Coming soon</source>
        <translation>قريبًا</translation>
    </message>
    <message id="my_Requests">
        <source>My Requests</source>
        <translation>طلباتي</translation>
    </message>
    <message id="my_Messages">
        <source>My Messages</source>
        <translation>رسائلي</translation>
    </message>
    <message id="update_user">
        <source>Update user</source>
        <translation>تحديث المستخدم</translation>
    </message>
    <message id="failed_to_save_changes">
        <source>Failed to save changes</source>
        <translation>فشل حفظ التغييرات</translation>
    </message>
    <message id="tasklora_activity">
        <source>Tasklora activity</source>
        <translation>نشاط Tasklora</translation>
    </message>
    <message id="select_a_conversation_to_start_chatting">
        <source>Select a conversation to start chatting</source>
        <translation>اختر محادثة لبدء الدردشة</translation>
    </message>
    <message id="report_submitted">
        <source>Report submitted</source>
        <translation>تم إرسال البلاغ</translation>
    </message>
    <message id="last_message_at">
        <source>Last message at</source>
        <translation>آخر رسالة في</translation>
    </message>
    <message id="cannot_reply_to_conversation">
        <source>You cannot reply to this conversation</source>
        <translation>لا يمكنك الرد على هذه المحادثة</translation>
    </message>
    <message id="chat_reply">
        <source>Reply</source>
        <translation>رد</translation>
    </message>
    <message id="chat_send_again">
        <source>Send again</source>
        <translation>إعادة الإرسال</translation>
    </message>
    <message id="MISSION_published">
        <source>Published</source>
        <translation>منشورة</translation>
    </message>
    <message id="MISSION_inProgress">
        <source>In progress</source>
        <translation>قيد التنفيذ</translation>
    </message>
    <message id="MISSION_done">
        <source>Done</source>
        <translation>منجزة</translation>
    </message>
    <message id="MISSION_draft">
        <source>Draft</source>
        <translation>مسودة</translation>
    </message>
    <message id="MISSION_cancelled">
        <source>Cancelled</source>
        <translation>ملغاة</translation>
    </message>
    <message id="MISSION_pendingValidation">
        <source>Pending validation</source>
        <translation>بانتظار التحقق</translation>
    </message>
    <message id="MISSION_LINK_accepted">
        <source>Accepted</source>
        <translation>مقبول</translation>
    </message>
    <message id="MISSION_LINK_pending">
        <source>Pending</source>
        <translation>قيد الانتظار</translation>
    </message>
    <message id="MISSION_LINK_rejected">
        <source>Rejected</source>
        <translation>مرفوض</translation>
    </message>
    <message id="generic_unknown_status">
        <source>Unknown status</source>
        <translation>حالة غير معروفة</translation>
    </message>
    <message id="category_plumbing">
        <source>Plumbing</source>
        <translation>السباكة</translation>
    </message>
    <message id="category_electrical">
        <source>Electrical</source>
        <translation>الكهرباء</translation>
    </message>
    <message id="category_transportDelivery">
        <source>Transport &amp; Delivery</source>
        <translation>النقل والتوصيل</translation>
    </message>
    <message id="category_cleaning">
        <source>Cleaning</source>
        <translation>التنظيف</translation>
    </message>
    <message id="category_masonry">
        <source>Masonry</source>
        <translation>البناء</translation>
    </message>
    <message id="category_applianceRepair">
        <source>Appliance Repair</source>
        <translation>إصلاح الأجهزة المنزلية</translation>
    </message>
    <message id="category_moving">
        <source>Moving</source>
        <translation>نقل الأثاث</translation>
    </message>
    <message id="category_airConditionningHeating">
        <source>Air Conditioning &amp; Heating</source>
        <translation>التكييف والتدفئة</translation>
    </message>
    <message id="category_handyman">
        <source>Handyman</source>
        <translation>أعمال الصيانة العامة</translation>
    </message>
    <message id="category_locksmith">
        <source>Locksmith</source>
        <translation>الأقفال والمفاتيح</translation>
    </message>
    <message id="category_carpentryFurnitureAssembly">
        <source>Carpentry &amp; Furniture Assembly</source>
        <translation>النجارة وتركيب الأثاث</translation>
    </message>
    <message id="category_paintingDecoration">
        <source>Painting &amp; Decoration</source>
        <translation>الدهان والديكور</translation>
    </message>
    <message id="category_gasInstallationRepair">
        <source>Gas Installation &amp; Repair</source>
        <translation>تركيب وإصلاح الغاز</translation>
    </message>
    <message id="category_alluminumPvcWindows">
        <source>Aluminum &amp; PVC Windows</source>
        <translation>نوافذ الألمنيوم وPVC</translation>
    </message>
    <message id="category_tileInstallation">
        <source>Tile Installation</source>
        <translation>تركيب البلاط</translation>
    </message>
    <message id="category_other">
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message id="Keys_">
        <source>Keys</source>
        <translation>دليل الرموز</translation>
    </message>
    <message id="Filter_Pins">
        <source>Filter pins</source>
        <translation>تصفية العلامات</translation>
    </message>
    <message id="Apply">
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message id="pin_type_mission">
        <source>tasklora</source>
        <translation>مهمة</translation>
    </message>
    <message id="pin_type_public">
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message id="pin_type_historic">
        <source>Historic</source>
        <translation>تاريخي</translation>
    </message>
    <message id="pin_type_event">
        <source>Event</source>
        <translation>فعالية</translation>
    </message>
    <message id="pin_type_store">
        <source>Store</source>
        <translation>متجر</translation>
    </message>
    <message id="invalid_number">
        <source>must be a valid number.</source>
        <translation>يجب أن يكون رقمًا صالحًا.</translation>
    </message>
    <message id="filter_by_tasklora_categories">
        <source>Filter by tasklora categories</source>
        <translation>التصفية حسب فئات المهام</translation>
    </message>
    <message id="generic_notification_type">
        <source>Notification type</source>
        <translation>نوع الإشعار</translation>
    </message>
    <message id="pin_not_found">
        <source>Pin not found</source>
        <translation>العلامة غير موجودة</translation>
    </message>
    <message id="preferred_language">
        <source>Preferred language</source>
        <translation>اللغة المفضلة</translation>
    </message>
    <message id="check_this_tasklora">
        <source>Check this tasklora</source>
        <translation>اطلع على هذه المهمة</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message id="check_this_pin_on_tasklora">
        <source>Check this pin on Tasklora</source>
        <translation>اطلع على هذه العلامة على Tasklora</translation>
    </message>
    <message id="check_this_tasklora_on_tasklora_app">
        <source>Check this tasklora on the Tasklora app</source>
        <translation>اطلع على هذه المهمة في تطبيق Tasklora</translation>
    </message>
    <message id="for_a_better_experience_continue_on_app_or_download_it">
        <source>For a better experience, continue on the app or download it</source>
        <translation>للحصول على تجربة أفضل، تابع على التطبيق أو قم بتنزيله</translation>
    </message>
    <message id="Generic_continue">
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message id="open_app">
        <source>Open App</source>
        <translation>فتح التطبيق</translation>
    </message>
    <message id="public_name">
        <source>Public name</source>
        <translation>الاسم العام</translation>
    </message>
    <message id="help_center_description">
        <source>Find answers to your questions and contact our support team</source>
        <translation>اعثر على إجابات لأسئلتك وتواصل مع فريق الدعم</translation>
    </message>
    <message id="tasklora_support">
        <source>Tasklora support</source>
        <translation>دعم Tasklora</translation>
    </message>
    <message id="clear_all">
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message id="validation_old_not_less_18">
        <source>You must be at least 18 years old</source>
        <translation>يجب أن يكون عمرك 18 عامًا على الأقل</translation>
    </message>
    <message id="Welcome_back">
        <source>Welcome back</source>
        <translation>مرحبًا بعودتك</translation>
    </message>
    <message id="Jump_back_into_Tasklora_and_continue_your_tasklora">
        <source>Jump back into Tasklora and continue your tasklora</source>
        <translation>عد إلى Tasklora وتابع مهمتك</translation>
    </message>
    <message id="Join_Tasklora">
        <source>Join Tasklora </source>
        <translation>انضم إلى Tasklora </translation>
    </message>
    <message id="Create_your_account_and_start_exploring_taskloras_near_you">
        <source>Create your account and start exploring taskloras near you</source>
        <translation>أنشئ حسابك وابدأ باستكشاف المهام القريبة منك</translation>
    </message>
    <message id="Get_Started">
        <source>Get Started</source>
        <translation>ابدأ</translation>
    </message>
    <message id="Sign_up">
        <source>Sign up</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message id="Click_to_show_messages">
        <source>Click to show messages</source>
        <translation>انقر لعرض الرسائل</translation>
    </message>
    <message id="Press_back_again_to_exit">
        <source>Press back again to exit</source>
        <translation>اضغط رجوع مرة أخرى للخروج</translation>
    </message>
    <message id="Start_and_add_new_tasklora">
        <source>Start and add a new tasklora</source>
        <translation>ابدأ وأضف مهمة جديدة</translation>
    </message>
    <message id="There_are_no_taskloras_added_yet">
        <source>There are no taskloras added yet</source>
        <translation>لم تتم إضافة أي مهام بعد</translation>
    </message>
    <message id="There_are_no_archived_conversations">
        <source>There are no archived conversations</source>
        <translation>لا توجد محادثات مؤرشفة</translation>
    </message>
    <message id="mission_added_without_photos">
        <source>Tasklora added without its photos</source>
        <translation>تمت إضافة المهمة دون صورها</translation>
    </message>
    <message id="mission_Photos_Not_Uploaded">
        <source>Your mission was published, but its photos could not be uploaded. Add them again from the edit screen.</source>
        <translation>تم نشر مهمتك، لكن تعذّر رفع صورها. أضفها مرة أخرى من شاشة التعديل.</translation>
    </message>
    <message id="link_copied_to_clipboard">
        <source>The link has been copied to the clipboard</source>
        <translation>تم نسخ الرابط إلى الحافظة</translation>
    </message>
    <message id="voice_No_Microphone">
        <source>No microphone found. Connect a microphone to record a voice message.</source>
        <translation>لم يتم العثور على ميكروفون. وصّل ميكروفونًا لتسجيل رسالة صوتية.</translation>
    </message>
    <message id="voice_Recording_Unavailable">
        <source>Voice messages cannot be recorded on this computer.</source>
        <translation>لا يمكن تسجيل الرسائل الصوتية على هذا الحاسوب.</translation>
    </message>
    <message id="voice_Recording_Failed">
        <source>The voice message could not be recorded. Please try again.</source>
        <translation>تعذّر تسجيل الرسالة الصوتية. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="voice_Playback_Failed">
        <source>This voice message cannot be played</source>
        <translation>لا يمكن تشغيل هذه الرسالة الصوتية</translation>
    </message>
    <message id="pack_Starter">
        <source>Starter Pack</source>
        <translation>باقة البداية</translation>
    </message>
    <message id="pack_Popular">
        <source>Popular Pack</source>
        <translation>الباقة الأكثر شيوعًا</translation>
    </message>
    <message id="pack_Pro">
        <source>Pro Pack</source>
        <translation>باقة المحترفين</translation>
    </message>
    <message id="payment_Product_Id">
        <source>Product ID</source>
        <translation>معرّف المنتج</translation>
    </message>
    <message id="payment_Transaction">
        <source>Transaction</source>
        <translation>المعاملة</translation>
    </message>
    <message id="web_View_Refused_As_Root">
        <source>This page cannot open while Tasklora runs as the administrator (root). Start Tasklora as your own user.</source>
        <translation>لا يمكن فتح هذه الصفحة ما دام Tasklora يعمل بصلاحيات المسؤول (root). شغّل Tasklora بحسابك الخاص.</translation>
    </message>
    <message id="load_stalled">
        <source>The server is taking too long to answer.</source>
        <translation>يستغرق الخادم وقتًا طويلًا للرد.</translation>
    </message>
    <message id="chat_offline_retrying">
        <source>Offline, retrying…</source>
        <translation>غير متصل، جارٍ إعادة المحاولة…</translation>
    </message>
    <message id="chat_reaction_undelivered">
        <source>A reaction could not be sent yet; it will be sent again when the connection is back.</source>
        <translation>تعذّر إرسال تفاعل حتى الآن؛ سيُرسل مجددًا عند عودة الاتصال.</translation>
    </message>
    <message id="chat_message_too_long">
        <source>This message is too long to send. Shorten it or split it into several messages.</source>
        <translation>هذه الرسالة أطول من أن تُرسل. اختصرها أو قسّمها إلى عدة رسائل.</translation>
    </message>
    <message id="sign_In_Not_Kept">
        <source>Your sign-in cannot be kept</source>
        <translation>لا يمكن الاحتفاظ بتسجيل دخولك</translation>
    </message>
    <message id="sign_In_Not_Kept_Details">
        <source>The application's data folder cannot be written. You stay signed in until you close the application.</source>
        <translation>لا يمكن الكتابة في مجلد بيانات التطبيق. ستبقى متصلاً حتى تغلق التطبيق.</translation>
    </message>
    <message id="sign_In_Not_Kept_Signed_Out_Details">
        <source>The application's data folder cannot be written. If you sign in, you stay signed in only until you close the application.</source>
        <translation>لا يمكن الكتابة في مجلد بيانات التطبيق. إذا سجّلت الدخول، فستبقى متصلاً فقط حتى تغلق التطبيق.</translation>
    </message>
    <message id="receipt_Save_Failed">
        <source>The receipt could not be saved. Check the free space in your documents folder; any earlier copy was kept.</source>
        <translation>تعذّر حفظ الإيصال. تحقّق من المساحة الفارغة في مجلد المستندات؛ وقد احتُفظ بأي نسخة سابقة.</translation>
    </message>
    <message id="file_Dialog_Open">
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message id="file_Dialog_File_Name">
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message id="file_Dialog_Filter">
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message id="file_Dialog_Images">
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message id="file_Dialog_All_Files">
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message id="generic_Error">
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message id="mission_Requester_Information">
        <source>Requester information</source>
        <translation>معلومات مقدّم الطلب</translation>
    </message>
    <message id="signed_Out_Settings_Lost">
        <source>You are signed out</source>
        <translation>تم تسجيل خروجك</translation>
    </message>
    <message id="signed_Out_Settings_Lost_Details">
        <source>Some of your settings on this computer could not be kept: the application's data folder is full or cannot be written.</source>
        <translation>تعذّر الاحتفاظ ببعض إعداداتك على هذا الحاسوب: مجلد بيانات التطبيق ممتلئ أو لا تمكن الكتابة فيه.</translation>
    </message>
    <message id="signed_Out_Settings_Reset_Details">
        <source>Your settings on this computer were reset.</source>
        <translation>تمت إعادة ضبط إعداداتك على هذا الحاسوب.</translation>
    </message>
    <message id="sign_Out_Not_Kept">
        <source>Your sign-out cannot be kept</source>
        <translation>لا يمكن الاحتفاظ بتسجيل خروجك</translation>
    </message>
    <message id="sign_Out_Not_Kept_Details">
        <source>The sign-in saved on this computer could not be removed: the application's data folder cannot be changed. You stay signed out until you close the application; its next start signs you in again.</source>
        <translation>تعذّر حذف تسجيل الدخول المحفوظ على هذا الحاسوب: لا يمكن تعديل مجلد بيانات التطبيق. ستبقى خارج حسابك حتى تغلق التطبيق؛ وعند تشغيله التالي سيُعاد تسجيل دخولك.</translation>
    </message>
    <message id="failure_server_unreachable">
        <source>The server cannot be reached</source>
        <translation>تعذّر الوصول إلى الخادم</translation>
    </message>
    <message id="failure_offline">
        <source>No network connection: the server cannot be reached</source>
        <translation>لا يوجد اتصال بالشبكة: تعذّر الوصول إلى الخادم</translation>
    </message>
    <message id="failure_server_timed_out">
        <source>The server did not answer in time</source>
        <translation>لم يردّ الخادم في الوقت المحدد</translation>
    </message>
    <message id="human_check_load_failed">
        <source>The human check could not load</source>
        <translation>تعذّر تحميل التحقق البشري</translation>
    </message>
</context>
</TS>
